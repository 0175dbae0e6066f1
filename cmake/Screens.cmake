# The list of calculator screens, src/screens.json, read once for the whole
# build. For each screen, by its route "/name":
#   src/core/name.{h,cpp}                         its core state (the core),
#   src/app/qml_types/calculators/name_calculator.{h,cpp}  its calculator,
#   src/app/qml/pages/<page>.qml                  its page (the QML module),
#   tests/core/name_test.cpp, fuzz/name_fuzz.cpp  its own tests,
# and, for the C++ that goes over every screen (the router, the menu's list,
# the shots tool), a header made from the list: screen_list.h; for the core's
# tests that go over every screen, screen_states.h; for the shots tool, the
# screens' own shots: screen_shots.h.
#
# A screen's "example" is its worked example (every screen has one): [field,
# text] pairs, typed in that order, the field named as in its calculator's
# table of fields; a name starting with '@' is a drop-down's object name, and
# its text the index of the entry to choose. The shots tool and the screen
# tests type it. Its "shots" are the pictures of it in states of their own:
# each a file, a window size, and either "example": true (the worked example
# calculated) or "fields", the shots tool's steps (tools/shots/shots.cpp);
# with neither, the fresh screen. "about" says what the picture is for.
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

# The [field, text] pairs of the array at the path ARGN of the list, as the
# initializer of a FieldText array; empty for an empty array.
function(ekhometron_field_texts out)
    set(texts "")
    string(JSON count LENGTH "${ekhometron_screens_json}" ${ARGN})
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(pair RANGE ${last})
            string(JSON size LENGTH "${ekhometron_screens_json}" ${ARGN} ${pair})
            if(NOT size EQUAL 2)
                message(FATAL_ERROR "src/screens.json: ${ARGN} ${pair} is no [field, text] pair")
            endif()
            string(JSON field GET "${ekhometron_screens_json}" ${ARGN} ${pair} 0)
            string(JSON text GET "${ekhometron_screens_json}" ${ARGN} ${pair} 1)
            ekhometron_cxx_literal(field "${field}")
            ekhometron_cxx_literal(text "${text}")
            string(APPEND texts "{\"${field}\", \"${text}\"}, ")
        endforeach()
    endif()
    set(${out} "${texts}" PARENT_SCOPE)
endfunction()

set(EKHOMETRON_SCREENS "")
set(ekhometron_screen_examples "")
set(ekhometron_shot_steps "")
set(ekhometron_shot_rows "")
set(ekhometron_shot_files "")
set(ekhometron_shot_count 0)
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
    # Its worked example: every screen has one, shot and typed by the tests.
    string(JSON example_type ERROR_VARIABLE missing TYPE "${ekhometron_screens_json}" ${index} example)
    if(missing OR NOT example_type STREQUAL "ARRAY")
        message(FATAL_ERROR "src/screens.json: ${screen_route}: no example, a list of [field, text] pairs")
    endif()
    ekhometron_field_texts(texts ${index} example)
    if(NOT texts)
        message(FATAL_ERROR "src/screens.json: ${screen_route}: an empty example")
    endif()
    string(APPEND ekhometron_screen_examples "inline constexpr FieldText example${index}[] = {${texts}};\n")
    set(example "screen_examples::example${index}")
    string(APPEND ekhometron_screen_rows
        "    {\"${screen_route}\", \"${screen_page}\", \"${screen_calculator}\", \"${screen_section}\", "
        "\"${screen_key}\", \"${label}\", ${screen_padding}, ${example}},\n")
    # Its own shots.
    string(JSON shots ERROR_VARIABLE missing LENGTH "${ekhometron_screens_json}" ${index} shots)
    if(missing)
        set(shots 0)
    endif()
    if(shots GREATER 0)
        math(EXPR last_shot "${shots} - 1")
        foreach(shot RANGE ${last_shot})
            string(JSON file GET "${ekhometron_screens_json}" ${index} shots ${shot} file)
            if(NOT file MATCHES "^[a-z0-9-]+\\.png$")
                message(FATAL_ERROR "src/screens.json: ${screen_route}: \"${file}\" is no picture's name")
            endif()
            if(file IN_LIST ekhometron_shot_files)
                message(FATAL_ERROR "src/screens.json: ${screen_route}: a second shot ${file}")
            endif()
            list(APPEND ekhometron_shot_files "${file}")
            string(JSON width GET "${ekhometron_screens_json}" ${index} shots ${shot} size 0)
            string(JSON height GET "${ekhometron_screens_json}" ${index} shots ${shot} size 1)
            string(JSON worked ERROR_VARIABLE missing GET "${ekhometron_screens_json}" ${index} shots ${shot} example)
            string(JSON fields_type ERROR_VARIABLE no_fields TYPE "${ekhometron_screens_json}" ${index} shots ${shot} fields)
            if(NOT missing AND worked)
                if(NOT no_fields)
                    message(FATAL_ERROR "src/screens.json: ${file}: the example or fields, not both")
                endif()
                set(steps "${example}")
            elseif(NOT no_fields)
                ekhometron_field_texts(texts ${index} shots ${shot} fields)
                set(steps "{}")
                if(texts)
                    string(APPEND ekhometron_shot_steps "inline constexpr FieldText shot${ekhometron_shot_count}[] = {${texts}};\n")
                    set(steps "screen_shots::shot${ekhometron_shot_count}")
                endif()
            else()
                set(steps "{}")
            endif()
            string(APPEND ekhometron_shot_rows
                "    {\"${screen_route}\", \"${file}\", ${width}, ${height}, ${steps}},\n")
            math(EXPR ekhometron_shot_count "${ekhometron_shot_count} + 1")
        endforeach()
    endif()
endforeach()

set(EKHOMETRON_SCREEN_LIST_DIR "${PROJECT_BINARY_DIR}/screen_list")
file(CONFIGURE OUTPUT "${EKHOMETRON_SCREEN_LIST_DIR}/screen_list.h" CONTENT [=[
// Made by the build from src/screens.json (cmake/Screens.cmake): edit that.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ekhometron {

// A text typed into a field, by the field's name in its screen's table of
// fields. C strings, as the shots tool takes them.
struct FieldText
{
    const char* field;
    const char* text;
};

namespace screen_examples {
@ekhometron_screen_examples@
} // namespace screen_examples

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
    // Its worked example, in the order it is typed.
    std::span<const FieldText> example;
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

# The screens' own shots, for the shots tool, in menu order.
file(CONFIGURE OUTPUT "${EKHOMETRON_SCREEN_LIST_DIR}/screen_shots.h" CONTENT [=[
// Made by the build from src/screens.json (cmake/Screens.cmake): edit that.
#pragma once

#include "screen_list.h"

#include <array>
#include <span>
#include <string_view>

namespace ekhometron {

namespace screen_shots {
@ekhometron_shot_steps@
} // namespace screen_shots

// A picture of one screen in a state of its own.
struct ScreenShot
{
    std::string_view route;
    std::string_view file;
    int width;
    int height;
    // The steps taken before the picture (the worked example where the
    // screen's row says so); none for the fresh screen.
    std::span<const FieldText> steps;
};

inline constexpr std::array<ScreenShot, @ekhometron_shot_count@> screenShots{{
@ekhometron_shot_rows@}};

} // namespace ekhometron
]=] @ONLY)
