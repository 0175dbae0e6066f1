// The walk through the notch widths of the size-selection calculator: for
// every count n of width steps t, the width w = t × n and the height
// h = S / (t × n) that give the notch area S, both rounded to 2 digits, and
// whether 0.5 <= h / w <= 4.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace ekhometron {

// Count n to value, read out in the order of insertion. The walk inserts
// decreasing counts, so the values come out widest candidate first.
class CandidateTable
{
public:
    struct Entry
    {
        std::int64_t count;
        double value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // The walk never inserts a count twice; a new count goes to the end.
    void insert(std::int64_t count, double value) { m_entries.push_back({count, value}); }

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<double> values() const;
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }

    friend bool operator==(const CandidateTable&, const CandidateTable&) = default;

private:
    std::vector<Entry> m_entries;
};

struct NotchCandidate
{
    double height;
    double width;
    bool accepted;
};

// The candidate of count n: the product t × n first, the count converted
// exactly, the ratio from the two rounded values.
NotchCandidate notchCandidate(double notchArea, double widthStep, std::int64_t count);

struct NotchEnumeration
{
    CandidateTable candidateHeights;
    CandidateTable candidateWidths;
    CandidateTable acceptedHeights;
    CandidateTable acceptedWidths;
};

// The accepted tables of the walk from startCount down to 1, found without
// walking the candidates that cannot pass: with S >= 0 the rounded height falls and
// the rounded width grows with n, so h / w never rises and the accepted
// counts form one run, whose ends a bisection finds. The candidate tables
// hold the first and the last `keptAtEachEnd` candidates of the full walk
// (all of them when there are no more than twice that many), which is what
// the diagnostic lines show of a long walk.
NotchEnumeration enumerateAcceptedRun(double notchArea, double widthStep, std::int64_t startCount,
                                      std::size_t keptAtEachEnd);

// One diagnostic line: "(" the values in formatDouble form, ", " between,
// ")" and a line end. Where the counts of a candidate table jump, the
// candidates in between were not computed; the line says so in place of
// them, as "<N values left out>".
void writeDiagnosticLine(std::ostream& out, const CandidateTable& table);

} // namespace ekhometron
