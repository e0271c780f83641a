#include "core/parametric/FloatingPointGuard.h"

#include <cfenv>

namespace morvik {

// Clearing every flag before the work means only faults raised since then are reported.
void ClearFloatFlags() { std::feclearexcept(FE_ALL_EXCEPT); }

void CheckFloatFlags()
{
    // Underflow and inexact results are not tested, so they never stop a generation. With several
    // flags set, division by zero wins, then overflow, then the invalid operation.
    const int raised = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
    if (raised == 0) return;
    if (raised & FE_DIVBYZERO) throw FloatingPointFault{FloatFault::DivisionByZero};
    if (raised & FE_OVERFLOW) throw FloatingPointFault{FloatFault::Overflow};
    throw FloatingPointFault{FloatFault::InvalidOperation};
}

int GenerationFaultMessageNumber(FloatFault fault)
{
    switch (fault) {
    case FloatFault::DivisionByZero: return 140;
    case FloatFault::Overflow: return 141;
    case FloatFault::Underflow: return 142;
    case FloatFault::InvalidOperation: return 143;
    case FloatFault::OtherFloatingPoint: return 144;
    case FloatFault::Other: return 145;
    }
    // A value outside the enumerators maps to the same number as Other.
    return 145;
}

}  // namespace morvik
