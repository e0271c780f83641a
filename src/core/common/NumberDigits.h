#pragma once
#include <string>

namespace morvik {

// Number texts with as many digits as a number needs: the histogram file's numbers, and the shown numbers of a
// histogram whose values six digits would not tell apart. Every text here reads back with prevod_doub.

// The number text of a file: the shortest text that reads back to the same double, always with a decimal point
// and an upper-case exponent ("235000900.0", "10000.25", "1.5E-07", "-1.0E+300"), so that every reader of the
// file format, old or new, takes it. A value that is not finite gives "undefined" (the writers refuse it first).
std::string FileNumberText(double x);
// Display text like StrNaCarku with `digits` significant digits (1..17): trailing zeros kept, no trailing point.
std::string StrNaCarkuDigits(double x, int digits);
// Display text like StrNaCarku, with as many more digits (up to 17) as it takes to read back to the same double:
// a range end a user may retype, whose six-digit text could move it and drop the data at that end.
std::string StrNaCarkuExact(double x);
// Listing text like StrNaCarku1 with `digits` significant digits (1..17), without trailing zeros.
std::string StrNaCarku1Digits(double x, int digits);
// The significant digits (6 at least, 17 at most) that show the `count` values first, first + step, ... as texts
// that all differ; 6 when the values do not differ or are not finite.
int DigitsToTellApart(double first, double step, int count);
// An edge or value of a histogram as it is shown: within rounding of the interval width (1e-9 of it) of zero it
// is 0, so an edge recomputed from a midpoint shows as "0" and not as "1.39E-17".
double ShownValue(double x, double width);

}  // namespace morvik
