#pragma once

#include <string_view>

namespace ekhometron {

// A Windows GUI program starts without a console: what it writes to standard
// output or error goes nowhere unless it was redirected. These give the
// program's text a place a person sees, the same way on every system.

// Started from a console (cmd, PowerShell), standard output and error are
// joined to that console, where they were not redirected. Elsewhere nothing
// changes. Call it before anything is written.
void joinParentConsole();

enum class Stream
{
    Out,
    Error
};

// Writes UTF-8 TEXT to standard output or error. On Windows, where neither a
// console nor a redirection takes it, it is shown in a message box instead
// (Qt's own way for a GUI program's command-line answers).
void tell(std::string_view text, Stream stream);

} // namespace ekhometron
