// Any bytes given to the histogram file reader end in a histogram or a message, never in a crash; a histogram
// read is written again as a file that reads back, bit for bit when its frequencies add up to its Total.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "core/histogram/HistogramFile.h"
#include "core/histogram/HistogramNumbers.h"

using namespace morvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (auto mode : {ReaderMode::Main, ReaderMode::Component}) {
        HistogramRead read = ParseHistogramText(text, mode, HistogramKind::Discrete);
        fuzz::Require(read.ok() || !read.message->text.empty());
        if (!read.ok()) continue;
        fuzz::Require(read.histogram.Bins >= 1 && read.histogram.Bins <= MaxBins);
        // Written in the kind its values were read as: the component reader calls a Pure Discrete file's values
        // Discrete, but their spacing is still that of single values, which no Discrete file need reproduce.
        const std::string written = HistogramFileText("fuzz.dis", read.histogram, read.fileKind);
        HistogramRead again = ParseHistogramText(written, ReaderMode::Main, HistogramKind::Discrete);
        fuzz::Require(again.ok() && again.kind == read.fileKind && again.histogram.Bins == read.histogram.Bins);
        const double total = read.histogram.Total;
        if (static_cast<double>(read.frequencySum) == total && total <= 0x1p53) {
            fuzz::Require(SameHistogram(again.histogram, read.histogram));
        }
    }
    return 0;
}
