// The main window's entry fields (the multiple, the value and quantile queries, Min and Max) take any text over
// any histogram without a crash. The input is a histogram file preceded by lines "@" + field letter + entry:
// "@A2.5" multiple, "@X1.5" value query, "@P0.3" quantile query, "@N-1" Min, "@M9" Max, "@B" absolute value.
// After the file and after every entry the shown histogram must be finite, and saving it must give a file that
// reads back: close to it at once, and bit for bit the same on every later save. A histogram file read and saved
// unchanged reads back bit for bit.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"
#include "core/histogram/MainModel.h"

using namespace morvik;
using morvik::fuzz::Require;

namespace {

// Saves `h` as the program does and reads the file back; the file must be readable.
Histogram SavedAndRead(const Histogram& h, HistogramKind kind)
{
    const HistogramRead read = ParseHistogramText(HistogramFileText("fuzz.dis", h, kind), ReaderMode::Main, kind);
    Require(read.ok() && read.kind == kind);
    return read.histogram;
}

// The shown histogram is finite and is kept by its file.
void CheckShownHistogram(const MainModel& model)
{
    if (!model.HasHistogram()) return;
    const Histogram& h = model.ResultHistogram;
    Require(IsFiniteHistogram(h, model.Kind));
    const Histogram back = SavedAndRead(h, model.Kind);
    Require(back.Bins == h.Bins);
    // A computed histogram (a multiple, a moved end, an absolute value) has a Min, Max and Width that no pair of
    // file edges may give exactly, and probabilities that whole frequencies give to 1/Total: close at once ...
    const double scale = std::max({std::fabs(h.Min), std::fabs(h.Max), h.Width});
    // A single Pure Discrete value has no spacing: its file keeps none, and the reader gives it width 0 while a
    // histogram trimmed down to one value keeps the width it had.
    const bool spaced = h.Bins > 1 || model.Kind == HistogramKind::Discrete;
    for (double difference : {back.Min - h.Min, back.Max - h.Max, spaced ? back.Width - h.Width : 0.0}) {
        Require(std::fabs(difference) <= 1e-12 * scale);
    }
    const double sum = h.ProbabilitySum();
    const double slack = (0.5 + h.Bins / 2.0) / back.Total + 1e-12;
    for (int i = 0; i < h.Bins; ++i) Require(std::fabs(back.Prob[i] - h.Prob[i] / sum) <= slack);
    // ... and from then on the file keeps it to the last bit.
    Require(SameHistogram(SavedAndRead(back, model.Kind), back));
}

// A histogram over negative and positive values, for inputs whose histogram part is refused.
Histogram FallbackHistogram()
{
    Histogram h;
    h.Bins = 5;
    h.Min = -2;
    h.Max = 2;
    h.Range = 4;
    h.Width = 1;
    h.Total = 10;
    const double prob[] = {0.1, 0.2, 0.4, 0.2, 0.1};
    for (int i = 0; i < 5; ++i) h.Prob[i] = prob[i];
    return h;
}

void Apply(MainModel& model, char field, const std::string& entry)
{
    switch (field) {
    case 'A': (void)model.SetMultiple(entry); break;
    case 'X': (void)model.AskValue(entry); break;
    case 'P': (void)model.AskQuantile(entry); break;
    case 'N': (void)model.SetRangeEnd(RangeEnd::Min, entry); break;
    case 'M': (void)model.SetRangeEnd(RangeEnd::Max, entry); break;
    case 'B': (void)model.TakeAbsoluteValue(); break;
    default: return;
    }
    // Everything the window shows after an entry.
    (void)model.ResultGridTexts();
    (void)model.InputPanelTexts();
    (void)model.CharacteristicsDialogText();
    (void)model.ResultsText("1.1.2000", "00:00", "1.0");
    CheckShownHistogram(model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<char, std::string>> entries;
    while (text.starts_with('@') && entries.size() < 32) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1);
        if (!line.empty()) entries.emplace_back(line.front(), std::string(line.substr(1)));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }

    MainModel model;
    const HistogramRead read = ParseHistogramText(text, ReaderMode::Main, HistogramKind::PureDiscrete);
    if (read.ok()) {
        // A file whose frequencies add up to its Total (and fit in a double's 53 bits) is written back with the
        // same numbers: it reads back bit for bit.
        if (static_cast<double>(read.frequencySum) == read.histogram.Total && read.histogram.Total <= 0x1p53) {
            Require(SameHistogram(SavedAndRead(read.histogram, read.kind), read.histogram));
        }
        Require(!model.PublishResult(read.histogram, read.kind, "fuzz"));
    } else {
        Require(!model.PublishResult(FallbackHistogram(), HistogramKind::Discrete, "fuzz"));
    }
    (void)model.SetMultiple("1");
    CheckShownHistogram(model);
    for (const auto& [field, entry] : entries) Apply(model, field, entry);
    return 0;
}
