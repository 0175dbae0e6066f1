// The main() of the GoogleTest executables: the process locale comes from the
// environment, so that the same binary run under LANG=ru_RU.UTF-8 proves the
// numbers ignore a decimal comma locale.
#include <clocale>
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
