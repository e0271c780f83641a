// Reading, scaling and characterising a histogram of 1024 intervals.
#include <benchmark/benchmark.h>

#include "BenchFiles.h"
#include "core/histogram/Characteristics.h"
#include "core/histogram/HistogramFile.h"

namespace {

using morvik::bench::FullFileText;

void ReadScaleCharacterise(benchmark::State& state)
{
    // The file text is made once, outside the timed loop, so each iteration times only the
    // parsing, the scaling by -2.5, the trimming and the two characteristic computations.
    const std::string text = FullFileText();
    for (auto _ : state) {
        morvik::HistogramRead read =
            morvik::ParseHistogramText(text, morvik::ReaderMode::Main, morvik::HistogramKind::PureDiscrete);
        morvik::Histogram result = morvik::ScaleHistogram(read.histogram, -2.5);
        morvik::TrimEmptyEnds(result);
        auto grid = morvik::ShowCharacteristics(result, morvik::HistogramKind::Discrete);
        // The statistics use the kind the file was read as, while the characteristics grid is
        // asked for Discrete; both results go to DoNotOptimize so that neither computation is
        // dropped.
        auto stats =
            morvik::ComputeStatistics(result.Prob, result.Bins, result.Min, result.Max, read.kind, result.Total);
        benchmark::DoNotOptimize(grid);
        benchmark::DoNotOptimize(stats);
    }
}
BENCHMARK(ReadScaleCharacterise)->Unit(benchmark::kMicrosecond);

}  // namespace
