// The plain walk through the notch widths, one candidate after another: what
// the size-selection calculator's quick walk (enumerateAcceptedRun) must give.
// The core tests, the fuzz target and the benchmark hold the quick one to it.
#pragma once

#include "notch_enumeration.h"

#include <cstdint>

namespace ekhometron::reference {

// Every candidate from startCount down to 1.
inline NotchEnumeration enumerateEveryCandidate(double notchArea, double widthStep, std::int64_t startCount)
{
    NotchEnumeration tables;
    for (std::int64_t n = startCount; n > 0; --n) {
        const NotchCandidate candidate = notchCandidate(notchArea, widthStep, n);
        tables.candidateHeights.insert(n, candidate.height);
        tables.candidateWidths.insert(n, candidate.width);
        if (candidate.accepted) {
            tables.acceptedHeights.insert(n, candidate.height);
            tables.acceptedWidths.insert(n, candidate.width);
        }
    }
    return tables;
}

} // namespace ekhometron::reference
