#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ekhometron {

// How the screens are drawn. The software scene graph starts fastest and
// takes least memory, and is the only fast one where there is no usable GPU
// (OpenGL then runs on a software rasteriser); the GPU one pays off with a
// real graphics card and a large window.
enum class Renderer
{
    Software,
    Gpu
};

struct CommandLine
{
    enum class Action
    {
        Run,
        Help,
        Version,
        Fail
    };

    Action action = Action::Run;
    Renderer renderer = Renderer::Software;
    std::string error; // one line, for Fail
};

// Reads the arguments after the program's name. Qt's own options
// (-platform NAME and the like) are left to Qt and pass unremarked.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

std::string helpText(std::string_view program);
std::string versionText();

} // namespace ekhometron
