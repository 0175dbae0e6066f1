# The program's terms are written once, in LICENSE, and its release once, in
# packaging/changelog. The packages, the program's version information and
# the menu's footer (checked in cmake/Packaging.cmake) take them from there.
#   EKHOMETRON_LICENSE           the file
#   EKHOMETRON_COPYRIGHT_NOTICE  "© 2026 Команда «Эхометрон». Все права защищены."
#   EKHOMETRON_COPYRIGHT         "2026 Команда «Эхометрон»"
#
# The release is declared in packaging/changelog (Debian's changelog
# format, newest entry first): its top entry gives the program's version,
# the release date and the packages' contact. project() takes the version
# from here; the AppStream metadata, the Debian changelog, the installer and
# the program's --version follow it.
#   EKHOMETRON_VERSION       0.1.0
#   EKHOMETRON_RELEASE_DATE  2026-12-16 (ISO, for AppStream)
#   EKHOMETRON_CONTACT       "Name <address>", the packages' maintainer
set(EKHOMETRON_CHANGELOG "${CMAKE_CURRENT_LIST_DIR}/../packaging/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${EKHOMETRON_CHANGELOG}")
file(STRINGS "${EKHOMETRON_CHANGELOG}" ekhometron_changelog ENCODING UTF-8)
set(EKHOMETRON_VERSION "")
foreach(line IN LISTS ekhometron_changelog)
    if(NOT EKHOMETRON_VERSION AND line MATCHES "^ekhometron \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
        set(EKHOMETRON_VERSION "${CMAKE_MATCH_1}")
    elseif(EKHOMETRON_VERSION AND line MATCHES "^ -- (.+ <[^>]+>)  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(EKHOMETRON_CONTACT "${CMAKE_MATCH_1}")
        set(day "${CMAKE_MATCH_2}")
        set(year "${CMAKE_MATCH_4}")
        set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
        list(FIND months "${CMAKE_MATCH_3}" month)
        math(EXPR month "${month} + 1")
        if(month EQUAL 0)
            break()
        endif()
        foreach(part day month)
            string(LENGTH "${${part}}" length)
            if(length EQUAL 1)
                set(${part} "0${${part}}")
            endif()
        endforeach()
        set(EKHOMETRON_RELEASE_DATE "${year}-${month}-${day}")
        break()
    endif()
endforeach()
if(NOT EKHOMETRON_VERSION OR NOT EKHOMETRON_RELEASE_DATE)
    message(FATAL_ERROR "${EKHOMETRON_CHANGELOG}: its top entry names no version X.Y.Z, "
        "or its closing line ( -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ) is missing")
endif()
unset(ekhometron_changelog)

set(EKHOMETRON_LICENSE "${CMAKE_CURRENT_LIST_DIR}/../LICENSE")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${EKHOMETRON_LICENSE}")
file(STRINGS "${EKHOMETRON_LICENSE}" ekhometron_license REGEX "^© " ENCODING UTF-8)
set(EKHOMETRON_COPYRIGHT_NOTICE "")
foreach(line IN LISTS ekhometron_license)
    if(line MATCHES "^© ([0-9]+ [^.(]+[^ .(])\\. Все права защищены\\.$")
        set(EKHOMETRON_COPYRIGHT_NOTICE "${line}")
        set(EKHOMETRON_COPYRIGHT "${CMAKE_MATCH_1}")
        break()
    endif()
endforeach()
if(NOT EKHOMETRON_COPYRIGHT_NOTICE)
    message(FATAL_ERROR "${EKHOMETRON_LICENSE} has no line \"© YEAR HOLDER. Все права защищены.\"")
endif()
unset(ekhometron_license)
