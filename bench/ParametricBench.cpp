// One generation of 1024 intervals for every distribution type at its default parameters, and for the inputs that
// once took seconds: long ranges in steps, huge or tiny parameters (the inputs of fuzz/slow among them: Weibull
// 1.01E-11, Beta_universal 3201/20/1.1/533220, Pareto 103E9/1, Snedecorovo 10/3E22).
#include <string>

#include <benchmark/benchmark.h>

#include "core/parametric/ParametricGenerator.h"

namespace {

using namespace morvik;

// The parameter texts start from InitialParameterTexts with the type's defaults applied, once
// before the loop; a failed generation marks the whole run as an error through SkipWithError.
void GenerateType(benchmark::State& state, DistributionType type)
{
    ParameterTexts texts = InitialParameterTexts;
    ApplyDefaultParameterTexts(type, texts);
    ParametricGenerator generator;
    for (auto _ : state) {
        // The texts are set again on every iteration, so each timed generation starts from the
        // same texts.
        generator.SetTexts(texts);
        GenerationOutcome outcome = generator.VypParaRoz({type, 1e-7, 1024, HistogramKind::Discrete, {}});
        if (!outcome.GenerationOk) state.SkipWithError("generation failed");
        benchmark::DoNotOptimize(outcome);
    }
}

// The texts come by value, so each registered benchmark keeps its own copy; unlike GenerateType, a
// refused generation is not an error here but is shown in the run's label.
void GenerateInput(benchmark::State& state, DistributionType type, ParameterTexts texts)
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

// One slow case: the name is appended to "ParametricSlowInput/" to make the benchmark's name, and
// the four texts go to SetTexts as they stand.
struct SlowInput {
    const char* name;
    DistributionType type;
    ParameterTexts texts;
};

// clang-format off
const SlowInput SlowInputs[] = {
    {"Weibull_1.01E-11_1", DistributionType::Weibull, {"1.01E-11", "1", "1", "1"}},
    {"Weibull_0.1_100", DistributionType::Weibull, {"0.1", "100", "1", "1"}},
    {"Weibull_1_1e9", DistributionType::Weibull, {"1", "1e9", "1", "1"}},
    {"Beta_universal_3201_20_1.1_533220", DistributionType::BetaUniversal, {"3201", "20", "1.1", "533220"}},
    {"Beta_universal_3_0.7_0_1000", DistributionType::BetaUniversal, {"3", "0.7", "0", "1000"}},
    {"Beta_universal_2_5_0_13000", DistributionType::BetaUniversal, {"2", "5", "0", "13000"}},
    {"Pareto_103E9_1", DistributionType::Pareto, {"103E9", "1", "1", "1"}},
    {"Pareto_1e-6_100", DistributionType::Pareto, {"1e-6", "100", "1", "1"}},
    {"Snedecorovo_10_3E22", DistributionType::Snedecor, {"10", "3E22", "1", "1"}},
    {"Levy_0.01", DistributionType::Levy, {"0.01", "1", "1", "1"}},
    {"Levy_1e7", DistributionType::Levy, {"1e7", "1", "1", "1"}},
    {"Half-Logistic_1000", DistributionType::HalfLogistic, {"1000", "1", "1", "1"}},
    {"Gama_400_1", DistributionType::Gama, {"400", "1", "1", "1"}},
    {"Gama_5.4e11_2992", DistributionType::Gama, {"5.4e11", "2992", "1", "1"}},
    {"X2_1e5", DistributionType::ChiSquare, {"1e5", "1", "1", "1"}},
    {"Students_1e20", DistributionType::Student, {"1e20", "1", "1", "1"}},
    {"LogNormal_3P_10_1_10", DistributionType::LogNormal3P, {"10", "1", "10", "1"}},
};
// clang-format on

const bool registered = [] {
    // Registration runs from this lambda during static initialisation, before main calls
    // RunSpecifiedBenchmarks; the name string is a temporary, and the library copies it during the
    // call.
    for (const SlowInput& input : SlowInputs) {
        benchmark::RegisterBenchmark((std::string("ParametricSlowInput/") + input.name).c_str(), GenerateInput,
                                     input.type, input.texts)
            ->Unit(benchmark::kMillisecond);
    }
    // One benchmark is registered per type, named "ParametricGeneration/" followed by the type's
    // number, an underscore and its English list text.
    for (const DistributionType type : AllDistributionTypes) {
        const std::string name =
            "ParametricGeneration/" + std::to_string(TypeNumber(type)) + "_" + TypeListText(type, Language::English);
        benchmark::RegisterBenchmark(name.c_str(), GenerateType, type)->Unit(benchmark::kMillisecond);
    }
    // The value is never read; it exists only so that the lambda runs when the namespace's statics
    // are initialised.
    return true;
}();

}  // namespace
