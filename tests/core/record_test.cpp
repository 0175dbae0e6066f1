/*
 * Checks how record text is shaped: swapping the decimal separator inside a number and trimming
 * spaces around a line.
 */
#include "record.h"

#include <gtest/gtest.h>

namespace {

using namespace ekhometron;

TEST(Record, DecimalSeparator)
{
    EXPECT_EQ(withDecimalSeparator("2.4", ","), "2,4");
    EXPECT_EQ(withDecimalSeparator("12.0", "."), "12.0");
    EXPECT_EQ(withDecimalSeparator("1e-7", ","), "1e-7");
    EXPECT_EQ(recordLine("  3.07 дБ "), "3.07 дБ");
    EXPECT_EQ(recordLine("   "), "");
}

} // namespace
