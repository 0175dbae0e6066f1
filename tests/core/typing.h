#pragma once

#include <string>

namespace ekhometron_tests {

// What the operator typed into a field. (Through a function: MinGW's GCC 12
// warns, wrongly, that a literal assigned straight into a member string of
// a fresh state reads uninitialised bytes.)
[[gnu::noinline]] inline void type(std::string& field, const char* text)
{
    field = text;
}

} // namespace ekhometron_tests
