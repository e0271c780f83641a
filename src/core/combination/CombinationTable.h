#pragma once
#include <string>

#include "core/combination/ComponentTable.h"
#include "core/combination/Computation.h"

namespace morvik {

// The combination window's table: up to 10 histograms whose scaled variables are added.
class CombinationTable : public ComponentTable {
public:
    static constexpr const char* ResultName = "Kombinace";  // the name the main window gives the result

    CombinationTable() : ComponentTable(CombinationLayout()) {}

    bool CombinationDone() const { return Done(); }

    // How pairs of values reach the result intervals (Nearest unless chosen).
    CombinationRule Rule() const { return rule_; }
    void SetRule(CombinationRule rule) { rule_ = rule; }
    // The result's interval count as typed: empty for the largest interval count of the filled rows
    // (MaxIntervals), else a whole number from 1 to 1024; checked by Compute.
    const std::string& ResultIntervalsText() const { return resultIntervals_; }
    void SetResultIntervalsText(std::string text) { resultIntervals_ = std::move(text); }
    // The interval count the text gives, or nothing when it is not empty and not a whole number from 1 to 1024.
    std::optional<int> ResultIntervals() const;

    // VypocetKombClick: checks the multiples of the filled rows, then combines them. A refusal is returned;
    // the question about missing multiples goes to `ask` (on Yes they become "1.0"), and either answer ends
    // the command so that the user starts it again. On success Result() holds the trimmed histogram.
    // A result interval count that is not valid refuses with message 670 after the checks of the multiples.
    std::optional<Message> Compute(const AskYesNoFn& ask);

private:
    CombinationRule rule_ = CombinationRule::Nearest;
    std::string resultIntervals_;
};

}  // namespace morvik
