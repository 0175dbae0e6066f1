// The main() of the GoogleTest executables: the process locale comes from the
// environment, so that the same binary run under LANG=ru_RU.UTF-8 proves the
// numbers ignore a decimal comma locale.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    try {
        std::locale::global(std::locale(""));
    } catch (const std::runtime_error&) {
        // An unknown locale name in the environment: stay on the classic one.
    }
    // The Russian run must really run under a decimal comma, or it would
    // prove nothing (a locale missing from the system falls back to "C").
    if (const char* expected = std::getenv("EKHOMETRON_EXPECT_DECIMAL_POINT");
        expected != nullptr && std::strcmp(std::localeconv()->decimal_point, expected) != 0) {
        std::fprintf(stderr, "the locale from the environment has the decimal point \"%s\", not \"%s\"\n",
                     std::localeconv()->decimal_point, expected);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
