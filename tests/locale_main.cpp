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

namespace {

// The environment names a Russian locale: LC_ALL, or LANG where LC_ALL is unset.
bool russianAskedFor()
{
    const char* all = std::getenv("LC_ALL");
    const char* name = all != nullptr && *all != '\0' ? all : std::getenv("LANG");
    return name != nullptr && std::strncmp(name, "ru", 2) == 0;
}

} // namespace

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
    if (russianAskedFor() && std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::fprintf(stderr, "a Russian locale was asked for, but its decimal point is \"%s\", not \",\"\n",
                     std::localeconv()->decimal_point);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
