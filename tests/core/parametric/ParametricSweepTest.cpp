// Every type over its parameter space, ordinary to extreme: the exact distributions agree with scipy's values
// (tests/fixtures/parametric, written by scripts/make_parametric_fixture.py), and every generation either gives
// the exact probabilities of its intervals over a range that leaves out little of the distribution, or is
// refused with a message.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parametric/DistributionCatalogue.h"
#include "core/parametric/ExactDistributions.h"
#include "core/parametric/ParametricGenerator.h"

namespace morvik {
namespace {

struct Point {
    double x, cdf, sf, pdf;
};

struct SweepCase {
    ExactDistribution d;
    std::array<double, 4> p{};
    std::string expect;  // "ok", "refused" or "any"
    std::vector<Point> points;
};

std::vector<SweepCase> ReadFixture()
{
    std::ifstream in(std::string(MORVIK_FIXTURES) + "/parametric/exact-distributions.txt");
    std::vector<SweepCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "case") {
            SweepCase c;
            int type = -1;
            fields >> type >> c.p[0] >> c.p[1] >> c.p[2] >> c.p[3] >> c.expect;
            c.d.type = TypeFromNumber(type).value();
            for (size_t i = 0; i < 4; ++i) c.d.p[i] = c.p[i];
            cases.push_back(c);
        } else if (kind == "at" && !cases.empty()) {
            Point point{};
            fields >> point.x >> point.cdf >> point.sf >> point.pdf;
            cases.back().points.push_back(point);
        }
    }
    return cases;
}

std::string Label(const SweepCase& c)
{
    char text[200];
    std::snprintf(text, sizeof text, "%s %.17g %.17g %.17g %.17g", TypeListText(c.d.type).c_str(), c.p[0], c.p[1],
                  c.p[2], c.p[3]);
    return text;
}

std::string Text(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The probability a generated range may leave out of the distribution. The searches stop where the density falls
// to Eps (scaled by the type's factor) times its peak: for light tails that leaves out an Eps-order remainder;
// where the density falls as a power of x the remainder is a power of Eps below 1 (the Cauchy range leaves out
// about 6e-4, a heavy Pareto tail more), which the rule of the range accepts.
double AllowedOutside(const SweepCase& c)
{
    const double p1 = c.p[0], p2 = c.p[1];
    switch (c.d.type) {
    case DistributionType::Cauchy: return 1e-3;
    case DistributionType::Student: return p1 < 3 ? 2e-2 : 1e-4;
    case DistributionType::Levy: return 5e-3;  // a tail falling as x^-1.5 holds about 0.4 % beyond 1e-7 of the peak
    case DistributionType::Pareto: return std::pow(1e-7, p2 / (p2 + 1)) * 2;
    case DistributionType::Snedecor: return p2 < 3 ? 2e-2 : 1e-4;
    case DistributionType::LogNormal2P: return p2 / p1 > 2 ? 1e-3 : 1e-5;
    default: return 1e-5;
    }
}

TEST(ParametricSweep, ExactDistributionsAgreeWithScipy)
{
    const std::vector<SweepCase> cases = ReadFixture();
    ASSERT_GE(cases.size(), 90u);
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(Label(c));
        const double magnitude = std::fabs(c.p[0]) + std::fabs(c.p[1]) + std::fabs(c.p[2]) + std::fabs(c.p[3]);
        for (const Point& point : c.points) {
            // Each tail in its own relative precision. Where x lies far from 0 against the scale, the few units in
            // the last place of x (and of scipy's double arithmetic) move a tail by x 1e-16 f / tail, relatively;
            // a tail that scipy takes as 1 minus the other is good to 1e-16 / tail.
            const double tail = std::min(point.cdf, point.sf);
            const double tolerance = 1e-9 + 4e-16 / tail + 1e-15 * (std::fabs(point.x) + magnitude) * point.pdf / tail;
            if (point.cdf <= 0.5) {
                EXPECT_NEAR(static_cast<double>(ExactCdf(c.d, point.x)) / point.cdf, 1.0, tolerance) << "x " << point.x;
            } else {
                EXPECT_NEAR(static_cast<double>(ExactCcdf(c.d, point.x)) / point.sf, 1.0, tolerance) << "x " << point.x;
            }
            EXPECT_NEAR(static_cast<double>(ExactDensity(c.d, point.x)) / point.pdf, 1.0, tolerance) << "x " << point.x;
        }
    }
}

TEST(ParametricSweep, EveryGenerationIsExactOrRefusedWithAMessage)
{
    for (const SweepCase& c : ReadFixture()) {
        SCOPED_TRACE(Label(c));
        for (const int bins : {128, 1024}) {
            ParametricGenerator generator;
            generator.SetTexts({Text(c.p[0]), Text(c.p[1]), Text(c.p[2]), Text(c.p[3])});
            const GenerationOutcome outcome =
                generator.VypParaRoz({c.d.type, 1e-7, bins, HistogramKind::Discrete, std::nullopt});
            if (!outcome.GenerationOk) {
                EXPECT_NE(c.expect, "ok")
                    << "refused: " << (outcome.refusal ? outcome.refusal->message.text : std::string("-"));
                // A refusal always says why.
                const bool told = (outcome.refusal && !outcome.refusal->message.text.empty()) ||
                                  (outcome.faultMessage && !outcome.faultMessage->text.empty());
                EXPECT_TRUE(told);
                continue;
            }
            EXPECT_NE(c.expect, "refused");
            EXPECT_FALSE(outcome.fault);
            ASSERT_TRUE(outcome.result);
            const Histogram& h = outcome.result->histogram;
            const long double min = outcome.result->outerMin, max = outcome.result->outerMax;
            ASSERT_LT(min, max);
            // Every interval holds the exact probability of its stretch, relative to the range.
            std::vector<long double> exact(static_cast<size_t>(bins));
            long double inside = 0;
            for (int i = 0; i < bins; ++i) {
                const long double from = min + (max - min) * i / bins;
                const long double to = i + 1 == bins ? max : min + (max - min) * (i + 1) / bins;
                exact[static_cast<size_t>(i)] = IntervalProbability(c.d, from, to);
                inside += exact[static_cast<size_t>(i)];
            }
            ASSERT_GT(inside, 0);
            for (int i = 0; i < bins; ++i) {
                EXPECT_NEAR(h.Prob[static_cast<size_t>(i)], static_cast<double>(exact[static_cast<size_t>(i)] / inside),
                            1e-9)
                    << "interval " << i;
            }
            // The range leaves out little: the types that start at P1 (or span a fixed range) by their rule.
            const bool fromP1 = c.d.type == DistributionType::Exponential || c.d.type == DistributionType::HalfLogistic;
            const double below = fromP1 ? 0 : static_cast<double>(ExactCdf(c.d, min));
            const double above =
                c.d.type == DistributionType::HalfLogistic && max < 0 ? 1 : static_cast<double>(ExactCcdf(c.d, max));
            EXPECT_LE(below + above, AllowedOutside(c))
                << "range " << static_cast<double>(min) << " .. " << static_cast<double>(max) << " leaves out " << below
                << " + " << above;
        }
    }
}

// Random parameters over every type, from 1e-6 to 1e12 in magnitude and of either sign where a sign is allowed:
// every generation is refused with a message or holds the exact probabilities of its intervals over a finite range.
TEST(ParametricSweep, RandomParametersGenerateExactlyOrAreRefused)
{
    std::mt19937_64 random(24);
    auto magnitude = [&] { return std::pow(10.0, std::uniform_real_distribution<double>(-6, 12)(random)); };
    auto sign = [&] { return std::uniform_int_distribution<int>(0, 3)(random) == 0 ? -1.0 : 1.0; };
    for (int run = 0; run < 480; ++run) {
        const DistributionType type = AllDistributionTypes[static_cast<size_t>(run % DistributionTypeCount)];
        std::array<double, 4> p{sign() * magnitude(), magnitude(), magnitude(), 0};
        if (type == DistributionType::BetaUniversal) p[3] = p[2] + magnitude();
        if (type == DistributionType::Uniform || type == DistributionType::Triangular) p[1] = p[0] + magnitude();
        if (type == DistributionType::Triangular)
            p[2] = p[0] + (p[1] - p[0]) * std::uniform_real_distribution<double>(0, 1)(random);
        if (type == DistributionType::LogNormal3P)
            p[2] = sign() * std::pow(10.0, std::uniform_real_distribution<double>(-2, 2)(random));
        const ExactDistribution d{type, {p[0], p[1], p[2], p[3]}};
        const std::string label =
            TypeListText(type) + " " + Text(p[0]) + " " + Text(p[1]) + " " + Text(p[2]) + " " + Text(p[3]);
        ParametricGenerator generator;
        generator.SetTexts({Text(p[0]), Text(p[1]), Text(p[2]), Text(p[3])});
        const GenerationOutcome outcome =
            generator.VypParaRoz({type, 1e-7, 128, HistogramKind::Discrete, std::nullopt});
        if (!outcome.GenerationOk) {
            const bool told = (outcome.refusal && !outcome.refusal->message.text.empty()) ||
                              (outcome.faultMessage && !outcome.faultMessage->text.empty());
            EXPECT_TRUE(told) << label;
            continue;
        }
        ASSERT_TRUE(outcome.result) << label;
        const long double min = outcome.result->outerMin, max = outcome.result->outerMax;
        ASSERT_TRUE(std::isfinite(static_cast<double>(min)) && std::isfinite(static_cast<double>(max)) && min < max)
            << label;
        std::vector<long double> exact(128);
        long double inside = 0;
        Cumulative lower = CumulativeAt(d, min);
        for (int i = 0; i < 128; ++i) {
            const Cumulative upper = CumulativeAt(d, i == 127 ? max : min + (max - min) * (i + 1) / 128);
            exact[static_cast<size_t>(i)] = IntervalProbability(lower, upper);
            inside += exact[static_cast<size_t>(i)];
            lower = upper;
        }
        for (int i = 0; i < 128; ++i) {
            EXPECT_NEAR(outcome.result->histogram.Prob[static_cast<size_t>(i)],
                        static_cast<double>(exact[static_cast<size_t>(i)] / inside), 1e-9)
                << label << " interval " << i;
        }
    }
}

}  // namespace
}  // namespace morvik
