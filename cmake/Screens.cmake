# The list of calculator screens, src/screens.json, read once for the whole
# build. For each screen, by its route "/name":
#   src/core/name.{h,cpp}                         its core state (the core),
#   src/app/qml_types/calculators/name_calculator.{h,cpp}  its calculator,
#   src/app/qml/pages/<page>.qml                  its page (the QML module),
#   tests/core/name_test.cpp, fuzz/name_fuzz.cpp  its own tests,
# and, for the C++ that goes over every screen (the router, the menu's list,
# the shots tool), a header made from the list: screen_list.h; for the core's
# tests that go over every screen, screen_states.h.
#
# Sets EKHOMETRON_SCREENS (the names) and, per name,
# EKHOMETRON_SCREEN_<name>_PAGE.

set(ekhometron_screens_file "${PROJECT_SOURCE_DIR}/src/screens.json")
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ekhometron_screens_file}")
file(READ "${ekhometron_screens_file}" ekhometron_screens_json)

# A text as a C++ string literal's contents.
function(ekhometron_cxx_literal out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(EKHOMETRON_SCREENS "")
set(ekhometron_state_includes "")
set(ekhometron_state_types "")
set(ekhometron_screen_rows "")
string(JSON ekhometron_screen_count LENGTH "${ekhometron_screens_json}")
math(EXPR ekhometron_last_screen "${ekhometron_screen_count} - 1")
foreach(index RANGE ${ekhometron_last_screen})
    set(row "")
    foreach(member route page calculator section key label padding)
        # A screen beyond the digits has no key.
        string(JSON value ERROR_VARIABLE missing GET "${ekhometron_screens_json}" ${index} ${member})
        if(missing)
            if(member STREQUAL "key")
                set(value "")
            else()
                message(FATAL_ERROR "src/screens.json: screen ${index} has no \"${member}\"")
            endif()
        endif()
        set(screen_${member} "${value}")
    endforeach()
    if(NOT screen_route MATCHES "^/([a-z0-9]+)$")
        message(FATAL_ERROR "src/screens.json: \"${screen_route}\" is no route of the form /name")
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name IN_LIST EKHOMETRON_SCREENS)
        message(FATAL_ERROR "src/screens.json: two screens at ${screen_route}")
    endif()
    if(NOT screen_key MATCHES "^[1-9]?$")
        message(FATAL_ERROR "src/screens.json: ${screen_route}: a key is a digit from 1 to 9")
    endif()
    list(APPEND EKHOMETRON_SCREENS "${name}")
    string(APPEND ekhometron_state_includes "#include \"${name}.h\"\n")
    list(APPEND ekhometron_state_types "${screen_page}State")
    set(EKHOMETRON_SCREEN_${name}_PAGE "${screen_page}")
    ekhometron_cxx_literal(label "${screen_label}")
    string(APPEND ekhometron_screen_rows
        "    {\"${screen_route}\", \"${screen_page}\", \"${screen_calculator}\", \"${screen_section}\", "
        "\"${screen_key}\", \"${label}\", ${screen_padding}},\n")
endforeach()

set(EKHOMETRON_SCREEN_LIST_DIR "${PROJECT_BINARY_DIR}/screen_list")
file(CONFIGURE OUTPUT "${EKHOMETRON_SCREEN_LIST_DIR}/screen_list.h" CONTENT [=[
// Made by the build from src/screens.json (cmake/Screens.cmake): edit that.
#pragma once

#include <array>
#include <string_view>

namespace ekhometron {

// One calculator screen as the menu offers it.
struct ScreenEntry
{
    std::string_view route;
    std::string_view page;
    std::string_view calculator;
    // Where the menu lists it: "main" over the footer, "further" below it.
    std::string_view section;
    // The digit that opens it from the menu; empty for none.
    std::string_view key;
    // The menu button's label, and how many blanks pad it.
    std::string_view label;
    int padding;
};

// In menu order.
inline constexpr std::array<ScreenEntry, @ekhometron_screen_count@> screenList{{
@ekhometron_screen_rows@}};

} // namespace ekhometron
]=] @ONLY)

# The core states of the list, for the core's tests that go over every
# screen: each screen's state class is its page's name and "State".
list(JOIN ekhometron_state_types ", " ekhometron_state_types)
file(CONFIGURE OUTPUT "${EKHOMETRON_SCREEN_LIST_DIR}/screen_states.h" CONTENT [=[
// Made by the build from src/screens.json (cmake/Screens.cmake): edit that.
#pragma once

@ekhometron_state_includes@
#include <tuple>

namespace ekhometron {

// Every screen's core state, in menu order.
using ScreenStates = std::tuple<@ekhometron_state_types@>;

} // namespace ekhometron
]=] @ONLY)
