/*
 * Checks EncodeExtended and DecodeExtended, which turn a long double into a ten-byte ExtendedBytes
 * array and back. It checks exact byte patterns for a few chosen values, then round trips through
 * signed zero, subnormals, the largest and smallest values and infinity, and checks NaN only for
 * coming back as NaN.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/combination/ExtendedReal.h"

using namespace morvik;

TEST(ExtendedReal, EncodesTheX87Layout)
{
    struct Case {
        long double value;
        ExtendedBytes bytes;
    };
    const Case cases[] = {
        {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
        {-2.5L, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
        {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1024.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x09, 0x40}},
        {0.1, {0, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F}},  // the double nearest 0.1
        {std::numeric_limits<long double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        // Each case is checked in both directions; the value is streamed as a double only to label
        // a failure.
        EXPECT_EQ(EncodeExtended(c.value), c.bytes) << static_cast<double>(c.value);
        EXPECT_EQ(DecodeExtended(c.bytes), c.value) << static_cast<double>(c.value);
    }
}

TEST(ExtendedReal, RoundTripsEveryKindOfValue)
{
    const long double values[] = {-0.0L,
                                  3.0L / 7.0L,
                                  -1e-300L,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<long double>::max(),
                                  std::numeric_limits<long double>::min(),
                                  std::numeric_limits<long double>::denorm_min(),
                                  -std::numeric_limits<long double>::infinity()};
    for (long double value : values) {
        const long double back = DecodeExtended(EncodeExtended(value));
        EXPECT_EQ(back, value) << static_cast<double>(value);
        // -0.0 compares equal to 0.0, so the sign bit has to be checked on its own.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    // NaN never equals itself, so it is only tested for still being NaN after the round trip.
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::numeric_limits<long double>::quiet_NaN()))));
}
