// One generation of 1024 intervals for every distribution type at its default parameters, and for the inputs that
// once took seconds: long ranges in steps, huge or tiny parameters (the inputs of fuzz/slow among them: Weibull
// 1.01E-11, Beta_universal 3201/20/1.1/533220, Pareto 103E9/1, Snedecorovo 10/3E22).
#include <string>

#include <benchmark/benchmark.h>

#include "core/parametric/ParametricGenerator.h"

namespace {

using namespace morvik;

void GenerateType(benchmark::State& state, int type)
{
    ParameterTexts texts = InitialParameterTexts;
    ApplyDefaultParameterTexts(type, texts);
    ParametricGenerator generator;
    for (auto _ : state) {
        generator.SetTexts(texts);
        GenerationOutcome outcome = generator.VypParaRoz({type, 1e-7, 1024, HistogramKind::Discrete, {}});
        if (!outcome.GenerationOk) state.SkipWithError("generation failed");
        benchmark::DoNotOptimize(outcome);
    }
}

void GenerateInput(benchmark::State& state, int type, ParameterTexts texts)
{
    ParametricGenerator generator;
    for (auto _ : state) {
        generator.SetTexts(texts);
        GenerationOutcome outcome = generator.VypParaRoz({type, 1e-7, 1024, HistogramKind::Discrete, {}});
        // Weibull of shape 1e-11 is refused (its quantiles lie beyond the double range): the time of the refusal.
        state.SetLabel(outcome.GenerationOk ? "generated" : "refused");
        benchmark::DoNotOptimize(outcome);
    }
}

struct SlowInput {
    const char* name;
    int type;
    ParameterTexts texts;
};

// clang-format off
const SlowInput SlowInputs[] = {
    {"Weibull_1.01E-11_1", WeibullType, {"1.01E-11", "1", "1", "1"}},
    {"Weibull_0.1_100", WeibullType, {"0.1", "100", "1", "1"}},
    {"Weibull_1_1e9", WeibullType, {"1", "1e9", "1", "1"}},
    {"Beta_universal_3201_20_1.1_533220", BetaUniversalType, {"3201", "20", "1.1", "533220"}},
    {"Beta_universal_3_0.7_0_1000", BetaUniversalType, {"3", "0.7", "0", "1000"}},
    {"Beta_universal_2_5_0_13000", BetaUniversalType, {"2", "5", "0", "13000"}},
    {"Pareto_103E9_1", ParetoType, {"103E9", "1", "1", "1"}},
    {"Pareto_1e-6_100", ParetoType, {"1e-6", "100", "1", "1"}},
    {"Snedecorovo_10_3E22", SnedecorType, {"10", "3E22", "1", "1"}},
    {"Levy_0.01", LevyType, {"0.01", "1", "1", "1"}},
    {"Levy_1e7", LevyType, {"1e7", "1", "1", "1"}},
    {"Half-Logistic_1000", HalfLogisticType, {"1000", "1", "1", "1"}},
    {"Gama_400_1", GamaType, {"400", "1", "1", "1"}},
    {"Gama_5.4e11_2992", GamaType, {"5.4e11", "2992", "1", "1"}},
    {"X2_1e5", ChiSquareType, {"1e5", "1", "1", "1"}},
    {"Students_1e20", StudentType, {"1e20", "1", "1", "1"}},
    {"LogNormal_3P_10_1_10", LogNormal3PType, {"10", "1", "10", "1"}},
};
// clang-format on

const bool registered = [] {
    for (const SlowInput& input : SlowInputs) {
        benchmark::RegisterBenchmark((std::string("ParametricSlowInput/") + input.name).c_str(), GenerateInput,
                                     input.type, input.texts)
            ->Unit(benchmark::kMillisecond);
    }
    for (int type = 0; type < DistributionTypeCount; ++type) {
        const std::string name =
            "ParametricGeneration/" + std::to_string(type) + "_" + TypeListText(type, Language::English);
        benchmark::RegisterBenchmark(name.c_str(), GenerateType, type)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
