#include "notch_enumeration.h"

#include "numbers.h"

namespace ekhometron {

namespace {

void insert(NotchEnumeration& tables, std::int64_t count, const NotchCandidate& candidate, bool asCandidate,
            bool asAccepted)
{
    if (asCandidate) {
        tables.candidateHeights.insert(count, candidate.height);
        tables.candidateWidths.insert(count, candidate.width);
    }
    if (asAccepted && candidate.accepted) {
        tables.acceptedHeights.insert(count, candidate.height);
        tables.acceptedWidths.insert(count, candidate.width);
    }
}

// The first count in [first, last] for which `holds` is true, last + 1 if
// none; `holds` must be false up to some count and true from there on.
template <typename Predicate>
std::int64_t firstHolding(std::int64_t first, std::int64_t last, Predicate holds)
{
    while (first <= last) {
        const std::int64_t middle = first + (last - first) / 2;
        if (holds(middle))
            last = middle - 1;
        else
            first = middle + 1;
    }
    return first;
}

} // namespace

std::vector<double> CandidateTable::values() const
{
    std::vector<double> result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.push_back(entry.value);
    return result;
}

NotchCandidate notchCandidate(double notchArea, double widthStep, std::int64_t count)
{
    const auto n = static_cast<double>(count);
    const double height = roundFixed(notchArea / (widthStep * n), 2);
    const double width = roundFixed(widthStep * n, 2);
    const double ratio = height / width;
    return {height, width, ratio <= 4 && ratio >= 0.5};
}

NotchEnumeration enumerateAcceptedRun(double notchArea, double widthStep, std::int64_t startCount,
                                      std::size_t keptAtEachEnd)
{
    NotchEnumeration tables;
    if (startCount <= 0)
        return tables;

    const auto ratio = [&](std::int64_t n) {
        const NotchCandidate c = notchCandidate(notchArea, widthStep, n);
        return c.height / c.width;
    };
    // The ratio never rises with n: "at most 4" holds from some count on,
    // "at least 0.5" up to some count.
    const std::int64_t lowest = firstHolding(1, startCount, [&](std::int64_t n) { return ratio(n) <= 4; });
    const std::int64_t highest =
        firstHolding(1, startCount, [&](std::int64_t n) { return !(ratio(n) >= 0.5); }) - 1;

    const auto kept = static_cast<std::int64_t>(keptAtEachEnd);
    if (startCount <= 2 * kept) {
        for (std::int64_t n = startCount; n > 0; --n) {
            const bool inRun = n >= lowest && n <= highest;
            insert(tables, n, notchCandidate(notchArea, widthStep, n), true, inRun);
        }
        return tables;
    }

    // Candidates and accepted pairs go to separate tables, so the order in
    // which the two parts are computed does not matter to either.
    for (std::int64_t n = startCount; n > startCount - kept; --n)
        insert(tables, n, notchCandidate(notchArea, widthStep, n), true, false);
    for (std::int64_t n = kept; n > 0; --n)
        insert(tables, n, notchCandidate(notchArea, widthStep, n), true, false);
    for (std::int64_t n = highest; n >= lowest; --n)
        insert(tables, n, notchCandidate(notchArea, widthStep, n), false, true);
    return tables;
}

void writeDiagnosticLine(std::ostream& out, const CandidateTable& table)
{
    std::string line = "(";
    const std::vector<CandidateTable::Entry>& entries = table.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            line += ", ";
            const std::int64_t skipped = entries[i - 1].count - entries[i].count - 1;
            if (skipped > 0)
                line += "<" + std::to_string(skipped) + " values left out>, ";
        }
        line += formatDouble(entries[i].value);
    }
    line += ")\n";
    out << line << std::flush;
}

} // namespace ekhometron
