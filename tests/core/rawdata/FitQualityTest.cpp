// The goodness of fit of a fitted distribution itself, its likelihood and information criteria, and the
// maximum-likelihood estimates, against scipy (scripts/make_fit_quality_fixture.py wrote the fixtures).
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/parametric/DistributionCatalogue.h"
#include "core/rawdata/FitRanking.h"
#include "core/rawdata/GoodnessOfFit.h"
#include "core/rawdata/MaximumLikelihood.h"
#include "core/rawdata/RankingTable.h"
#include "core/rawdata/RawDataFile.h"
#include "core/rawdata/RawHistogram.h"

namespace morvik {
namespace {

std::string Fixture(const std::string& name) { return std::string(MORVIK_FIXTURES) + "/rawdata/fitquality/" + name; }

struct Reference {
    std::optional<DistributionType> type;  // the fixture names it by its place in the list
    std::array<double, 4> parameters{};
    std::map<std::string, double> statistics;
};

Reference ReadReference(const std::string& sample)
{
    Reference r;
    std::ifstream in(Fixture(sample + ".expected"));
    std::string key;
    while (in >> key) {
        if (key == "type") {
            int number = -1;
            in >> number;
            r.type = TypeFromNumber(number);
        } else if (key == "parameters") {
            for (double& p : r.parameters) in >> p;
        } else in >> r.statistics[key];
    }
    return r;
}

RawDataSet ReadSample(const std::string& sample)
{
    RawDataRead read = ReadRawDataFile(Fixture(sample + ".txt"));
    EXPECT_TRUE(read.ok()) << sample;
    return std::move(read.data);
}

const std::vector<std::string> Samples = {"normal",   "lognormal",   "gamma",     "weibull",     "gumbel",
                                          "logistic", "laplace",     "rayleigh",  "students",    "beta",
                                          "snedecor", "exponential", "chisquare", "lognormal3p", "raisedcosine"};

ExactDistribution Exact(const Reference& r)
{
    ExactDistribution d;
    d.type = r.type.value_or(DistributionType::Normal);
    for (size_t i = 0; i < 4; ++i) d.p[i] = r.parameters[i];
    return d;
}

TEST(FitQuality, StatisticsOfTheFittedDistributionAgreeWithScipy)
{
    for (const std::string& sample : Samples) {
        const Reference r = ReadReference(sample);
        ASSERT_TRUE(r.type) << sample;
        const RawDataSet data = ReadSample(sample);
        const int k = EstimatedParameterCount(*r.type);
        const GoodnessOfFit g = MeasureExactGoodness(data.values, Exact(r), k);
        EXPECT_NEAR(g.ksD, r.statistics.at("ks_d"), 1e-6) << sample;
        EXPECT_NEAR(g.ksP, r.statistics.at("ks_p"), 1e-6) << sample;
        EXPECT_NEAR(g.ad, r.statistics.at("ad"), 1e-6) << sample;
        EXPECT_NEAR(g.cvm, r.statistics.at("cvm"), 1e-6) << sample;
        EXPECT_NEAR(g.logLik, r.statistics.at("loglik"), 1e-6) << sample;
        const double n = static_cast<double>(data.values.size());
        EXPECT_NEAR(g.aic, 2 * k - 2 * r.statistics.at("loglik"), 1e-6) << sample;
        EXPECT_NEAR(g.bic, k * std::log(n) - 2 * r.statistics.at("loglik"), 1e-6) << sample;
    }
}

TEST(FitQuality, ValuesOutsideTheSupportGiveInfiniteStatistics)
{
    // An exponential from 0 against data with a negative value: F = 0 there, so A^2 is infinite (not clamped),
    // the likelihood 0, and AIC and BIC infinite; the distance stays finite.
    const std::vector<double> values = {-0.5, 0.3, 1.2, 2.0, 3.5};
    const GoodnessOfFit g =
        MeasureExactGoodness(values, ExactDistribution{DistributionType::Exponential, {1.3L, 0, 0, 0}}, 1);
    EXPECT_EQ(g.ad, std::numeric_limits<double>::infinity());
    EXPECT_EQ(g.logLik, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(g.aic, std::numeric_limits<double>::infinity());
    EXPECT_EQ(g.bic, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isfinite(g.ksD));
    EXPECT_EQ(StatisticText(g.ad), "∞");
    EXPECT_EQ(StatisticText(g.logLik), "-∞");

    // One value: D = max(F, 1 - F), W^2 = 1/12 + (F - 1/2)^2, A^2 = -1 - ln F - ln(1 - F).
    const std::vector<double> one = {0.7};
    const double f = -std::expm1(-0.7 / 1.3);
    const GoodnessOfFit single =
        MeasureExactGoodness(one, ExactDistribution{DistributionType::Exponential, {1.3L, 0, 0, 0}}, 1);
    EXPECT_NEAR(single.ksD, std::max(f, 1 - f), 1e-15);
    EXPECT_NEAR(single.cvm, 1.0 / 12 + (f - 0.5) * (f - 0.5), 1e-15);
    EXPECT_NEAR(single.ad, -1 - std::log(f) - std::log1p(-f), 1e-14);
    EXPECT_NEAR(single.logLik, -std::log(1.3) - 0.7 / 1.3, 1e-14);
}

TEST(FitQuality, MaximumLikelihoodEstimatesAgreeWithScipy)
{
    for (const std::string& sample : Samples) {
        const Reference r = ReadReference(sample);
        const RawDataSet data = ReadSample(sample);
        ASSERT_TRUE(r.type) << sample;
        const auto estimates = MaximumLikelihoodEstimates(*r.type, data.values, data.dataMin, data.dataMax);
        ASSERT_TRUE(estimates) << sample;
        for (size_t p = 0; p < 4; ++p) {
            EXPECT_NEAR((*estimates)[p], r.parameters[p], 1e-4 * std::fabs(r.parameters[p])) << sample << " P" << p;
        }
    }
    // Gumbel I and II of the same data: the largest- and smallest-value forms, by their mean and deviation.
    const RawDataSet gumbel = ReadSample("gumbel");
    std::ifstream in(Fixture("gumbel.catalogue"));
    std::string name;
    double mean = 0, sigma = 0;
    while (in >> name >> mean >> sigma) {
        const DistributionType type = name == "gumbel_i" ? DistributionType::GumbelI : DistributionType::GumbelII;
        const auto estimates = MaximumLikelihoodEstimates(type, gumbel.values, 0, 0);
        ASSERT_TRUE(estimates) << name;
        EXPECT_NEAR((*estimates)[0], mean, 1e-4 * std::fabs(mean)) << name;
        EXPECT_NEAR((*estimates)[1], sigma, 1e-4 * sigma) << name;
    }
}

TEST(FitQuality, MaximumLikelihoodIsRefusedWhereTheLikelihoodIsNotDefined)
{
    const std::vector<double> negative = {-1, 0.5, 2, 3};
    const std::vector<double> unit = {0.2, 0.5, 1.5};
    const std::vector<double> normalish = {-0.8, -0.3, 0.1, 0.2, 0.6, 0.9};
    struct Case {
        DistributionType type;
        const std::vector<double>* values;
    };
    // Log-normal, Gamma, Weibull and chi-square need positive data, Beta on [0, 1] data inside it; a Students
    // likelihood of data narrower than its own spread grows without end towards the normal distribution.
    for (const Case& c : {Case{DistributionType::LogNormal2P, &negative}, Case{DistributionType::Gama, &negative},
                          Case{DistributionType::Weibull, &negative}, Case{DistributionType::ChiSquare, &negative},
                          Case{DistributionType::BetaInZero, &unit}, Case{DistributionType::Student, &normalish},
                          Case{DistributionType::Cauchy, &unit}, Case{DistributionType::Pareto, &unit}}) {
        EXPECT_FALSE(MaximumLikelihoodEstimates(c.type, *c.values, 0, 1)) << TypeNumber(c.type);
    }
    // The Beta on [a, b] keeps its range and needs the data inside it.
    EXPECT_FALSE(MaximumLikelihoodEstimates(DistributionType::BetaUniversal, unit, 0.2, 2));
    const auto beta = MaximumLikelihoodEstimates(DistributionType::BetaUniversal, unit, 0, 2);
    ASSERT_TRUE(beta);
    EXPECT_EQ((*beta)[2], 0);
    EXPECT_EQ((*beta)[3], 2);
}

// The ranking of a file's data by the given method, in the window's 128 intervals over the data's range.
struct Ranked {
    RawDataSet data;
    RawHistogram histogram;
    FitRanking ranking;
};

Ranked RankSample(const std::string& sample, FitMethod method)
{
    Ranked r;
    r.data = ReadSample(sample);
    r.histogram = BuildRawHistogram(r.data, 128, r.data.dataMin, r.data.dataMax, HistogramKind::Discrete);
    r.ranking = RankFits({r.data, r.histogram, 1e-7, method});
    return r;
}

TEST(FitQuality, HeavyTailedDataRankLogNormalFirstByBicAndAStudentsFitAtZeroIsMarked)
{
    // Log-normal values with sigma 1.5 shifted to start at 1: most lie in the first intervals, where any
    // falling density comes close; the likelihood tells the log-normal apart.
    for (FitMethod method : {FitMethod::Moments, FitMethod::MaximumLikelihood}) {
        const Ranked r = RankSample("heavy-lognormal", method);
        ASSERT_FALSE(r.ranking.refusal);
        RankingTable table(r.ranking, r.data);
        table.Sort(16);
        const std::string first = table.Rows()[0][FieldName];
        EXPECT_TRUE(first == FitTypeName(DistributionType::LogNormal2P) ||
                    first == FitTypeName(DistributionType::LogNormal3P))
            << first << " method " << static_cast<int>(method);
        // A Students fit (centred on 0, for data never below 1) is never offered unmarked.
        if (const FitRow* students = r.ranking.RowOf(DistributionType::Student)) {
            EXPECT_LT(std::fabs(students->mean), 0.25 * r.data.stdDev);
            EXPECT_TRUE(table.IsMarkedFit(students->name));
        }
    }
}

TEST(FitQuality, AMaximumLikelihoodRankingFitsTheEstimatesAndKeepsThem)
{
    const Ranked r = RankSample("gamma", FitMethod::MaximumLikelihood);
    const Reference reference = ReadReference("gamma");
    ASSERT_FALSE(r.ranking.refusal);
    EXPECT_EQ(r.ranking.method, FitMethod::MaximumLikelihood);
    const FitRow* gamma = r.ranking.RowOf(DistributionType::Gama);
    ASSERT_TRUE(gamma);
    // The row's parameters are the likelihood's maximum, its statistics those of that distribution.
    EXPECT_NEAR(static_cast<double>(gamma->estimates[0]), reference.parameters[0], 1e-4 * reference.parameters[0]);
    EXPECT_NEAR(static_cast<double>(gamma->estimates[1]), reference.parameters[1], 1e-4 * reference.parameters[1]);
    EXPECT_NEAR(gamma->goodness->logLik, reference.statistics.at("loglik"), 1e-3);
    // No fit of the same data has a higher likelihood within its own type than its maximum: the moment fit's
    // Gamma has a lower one.
    const Ranked moments = RankSample("gamma", FitMethod::Moments);
    const FitRow* momentGamma = moments.ranking.RowOf(DistributionType::Gama);
    ASSERT_TRUE(momentGamma);
    EXPECT_LT(momentGamma->goodness->logLik, gamma->goodness->logLik);
    // The shown fit is generated from the same estimates.
    const FitSource source{r.data, r.histogram, 1e-7, FitMethod::MaximumLikelihood};
    const auto shown = ShowFit(source, DistributionType::Gama, r.ranking.weibullShape);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->parameters.substr(0, shown->parameters.find(')')), gamma->parameters);
}

}  // namespace
}  // namespace morvik
