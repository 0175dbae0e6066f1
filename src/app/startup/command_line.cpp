/*
 * Turns the program's arguments into one CommandLine value and composes the help and version
 * texts. Nothing here prints or exits: the caller acts on the returned action. The arguments are
 * read once, left to right, and the first help request, version request or error ends the reading,
 * so "--help --bogus" gives Help while "--bogus --help" gives Fail.
 */
#include "command_line.h"

#include <algorithm>
#include <array>
#include <utility>

#ifndef EKHOMETRON_VERSION
// Must be a string literal, because versionText() joins it to its neighbours by literal
// concatenation.
#define EKHOMETRON_VERSION "unknown"
#endif

namespace ekhometron {

namespace {

// QGuiApplication's options: the ones that take a value, then the others.
constexpr std::array<std::string_view, 10> _qtOptionsWithValue = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry"};
constexpr std::array<std::string_view, 1> _qtFlags = {"-reverse"};

// Compares whole arguments, so "-platform" matches but "-platform=x" does not and ends as an
// unknown option.
bool isOneOf(std::string_view argument, std::span<const std::string_view> names)
{
    return std::find(names.begin(), names.end(), argument) != names.end();
}

// The message holds neither the program's name nor a line end, since main adds both.
CommandLine failure(std::string message)
{
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.error = std::move(message);
    return result;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments)
{
    CommandLine result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (argument == "-v" || argument == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        std::string_view renderer;
        if (argument.starts_with("--renderer=")) {
            // 11 is the length of "--renderer=": "--renderer=gpu" leaves "gpu", and a bare
            // "--renderer=" leaves an empty value, refused below.
            renderer = argument.substr(11);
        } else if (argument == "--renderer") {
            if (i + 1 == arguments.size())
                return failure("у --renderer нет значения: нужно software или gpu");
            // Steps over the value, so that the loop does not read it as an argument of its own.
            renderer = arguments[++i];
        } else if (isOneOf(argument, _qtOptionsWithValue) || argument.starts_with("-qmljsdebugger=")) {
            // "-qmljsdebugger=" carries its value inside, so the short circuit leaves i alone. For
            // "-platform x", i moves from 0 to 1, and the loop then goes on to 2.
            if (isOneOf(argument, _qtOptionsWithValue) && ++i == arguments.size())
                return failure("у параметра " + std::string(argument) + " нет значения");
            continue;
        } else if (isOneOf(argument, _qtFlags)) {
            continue;
        } else if (argument.starts_with("-")) {
            return failure("неизвестный параметр " + std::string(argument) + " (см. --help)");
        } else {
            return failure("лишний аргумент " + std::string(argument) + " (см. --help)");
        }
        // Reached only with a renderer value, as the other branches continue or return. When the
        // option is repeated, the last value wins.
        if (renderer == "software")
            result.renderer = Renderer::Software;
        else if (renderer == "gpu")
            result.renderer = Renderer::Gpu;
        else
            return failure("--renderer принимает software или gpu, а не «" + std::string(renderer) + "»");
    }
    return result;
}

std::string helpText(std::string_view program)
{
    std::string text = "Использование: ";
    text += program;
    text += " [--renderer=software|gpu]\n"
            "Эхометрон: калькулятор настройки ультразвукового дефектоскопа.\n"
            "\n"
            "  --renderer=software  рисовать процессором (по умолчанию): самый быстрый запуск\n"
            "                       и меньше всего памяти; быстрый выбор и без видеокарты\n"
            "  --renderer=gpu       рисовать видеокартой (OpenGL, Direct3D): для большого окна\n"
            "                       на машине с настоящей видеокартой\n"
            "  -h, --help           эта справка\n"
            "  -v, --version        версия программы\n"
            "\n"
            "Переменная QT_QUICK_BACKEND, если задана, главнее --renderer. Параметры самой\n"
            "Qt (-platform ИМЯ и другие) передаются Qt.\n";
    return text;
}

std::string versionText()
{
    return "Эхометрон " EKHOMETRON_VERSION "\n";
}

} // namespace ekhometron
