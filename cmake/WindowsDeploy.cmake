# Run by `cmake --install` on Windows builds (also cross-built ones): makes the
# installed folder a program that runs on a machine without Qt. Everything is
# found, not listed: the QML modules by qmlimportscanner from the screens'
# imports, the DLLs by file(GET_RUNTIME_DEPENDENCIES) from the program and
# every plugin it loads. windeployqt does the same on Windows, but it is no
# Linux program.
#
# Set by the caller (cmake/Packaging.cmake):
#   DEPLOY_DIR          the installed folder (the program is in it)
#   DEPLOY_PROGRAM      the program's file name
#   DEPLOY_QT_PREFIX    the Windows Qt
#   DEPLOY_QT_PLUGINS   the platform and image-format plugins, full paths
#   DEPLOY_QML_SOURCES  the folder of the program's QML files
#   DEPLOY_QML_SCANNER  qmlimportscanner (the host's, when cross-built)
#   DEPLOY_DLL_FOLDERS  where DLLs are looked for: Qt's bin, the compiler's runtime
#   DEPLOY_OBJDUMP      the objdump that reads Windows binaries, when cross-built
#   DEPLOY_LICENSES     the kit's record of its licences (packaging/windows/qt-kit.sh)

cmake_minimum_required(VERSION 3.21)

set(plugins_dir "${DEPLOY_DIR}/plugins")
set(qml_dir "${DEPLOY_DIR}/qml")
# A new deployment starts from nothing, so that nothing outlives a change.
file(REMOVE_RECURSE "${plugins_dir}" "${qml_dir}")

# Qt's plugins, each in the folder of its type.
set(loaded)
foreach(plugin IN LISTS DEPLOY_QT_PLUGINS)
    get_filename_component(type_dir "${plugin}" DIRECTORY)
    get_filename_component(type "${type_dir}" NAME)
    file(INSTALL "${plugin}" DESTINATION "${plugins_dir}/${type}")
    get_filename_component(name "${plugin}" NAME)
    list(APPEND loaded "${plugins_dir}/${type}/${name}")
endforeach()

# The QML modules the screens import, and those these import in turn. A
# module's own folder only: nested modules are listed by themselves.
execute_process(
    COMMAND "${DEPLOY_QML_SCANNER}" -rootPath "${DEPLOY_QML_SOURCES}" -importPath "${DEPLOY_QT_PREFIX}/qml"
    OUTPUT_VARIABLE imports
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "qmlimportscanner failed (${status})")
endif()
set(qt_qml "${DEPLOY_QT_PREFIX}/qml")
string(JSON count LENGTH "${imports}")
set(modules)
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        string(JSON type ERROR_VARIABLE no_type GET "${imports}" ${index} type)
        string(JSON path ERROR_VARIABLE no_path GET "${imports}" ${index} path)
        # The program's own module is linked in; what has no folder in Qt's
        # imports is no module of Qt's.
        if(NOT type STREQUAL "module" OR no_path)
            continue()
        endif()
        cmake_path(IS_PREFIX qt_qml "${path}" NORMALIZE from_qt)
        if(NOT from_qt)
            continue()
        endif()
        string(JSON name GET "${imports}" ${index} name)
        list(APPEND modules "${name}")
        file(RELATIVE_PATH relative "${qt_qml}" "${path}")
        file(GLOB files LIST_DIRECTORIES false "${path}/*")
        list(FILTER files INCLUDE REGEX "(/qmldir|\\.dll|\\.qmltypes|\\.qml|\\.js|\\.mjs)$")
        file(INSTALL ${files} DESTINATION "${qml_dir}/${relative}")
        foreach(file IN LISTS files)
            if(file MATCHES "\\.dll$")
                get_filename_component(name "${file}" NAME)
                list(APPEND loaded "${qml_dir}/${relative}/${name}")
            endif()
        endforeach()
    endforeach()
endif()
list(REMOVE_DUPLICATES modules)
list(JOIN modules ", " shown)
message(STATUS "QML modules: ${shown}")

# The DLLs the program and its plugins link, found in Qt's bin folder and the
# compiler's runtime. Windows' own DLLs stay unresolved: Windows has them.
set(search_dirs ${DEPLOY_DLL_FOLDERS})
if(NOT CMAKE_HOST_WIN32)
    # Windows binaries name their DLLs in any case, and CMake looks them up in
    # lower case; on a case-sensitive disk, look them up under lower-case
    # names that lead to the real files.
    set(search_dirs "${DEPLOY_DIR}.dll-names")
    file(REMOVE_RECURSE "${search_dirs}")
    file(MAKE_DIRECTORY "${search_dirs}")
    foreach(folder IN LISTS DEPLOY_DLL_FOLDERS)
        file(GLOB dlls LIST_DIRECTORIES false "${folder}/*.dll" "${folder}/*.DLL")
        foreach(dll IN LISTS dlls)
            get_filename_component(name "${dll}" NAME)
            string(TOLOWER "${name}" lower)
            if(NOT EXISTS "${search_dirs}/${lower}")
                file(CREATE_LINK "${dll}" "${search_dirs}/${lower}" SYMBOLIC)
            endif()
        endforeach()
    endforeach()
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${DEPLOY_OBJDUMP}")
endif()
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${DEPLOY_DIR}/${DEPLOY_PROGRAM}"
    MODULES ${loaded}
    DIRECTORIES ${search_dirs}
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(dll IN LISTS resolved)
    file(REAL_PATH "${dll}" real)
    file(INSTALL "${real}" DESTINATION "${DEPLOY_DIR}")
endforeach()
if(NOT CMAKE_HOST_WIN32)
    file(REMOVE_RECURSE "${search_dirs}")
endif()
# A Qt or compiler DLL that was not found would fail on the user's machine.
set(missing ${unresolved})
list(FILTER missing INCLUDE REGEX "^(qt6|lib)")
if(missing)
    message(FATAL_ERROR "DLLs not found: ${missing}")
endif()
list(LENGTH resolved dll_count)
message(STATUS "DLLs beside the program: ${dll_count}; from Windows itself: ${unresolved}")

# Qt finds its plugins and QML modules beside the program.
file(WRITE "${DEPLOY_DIR}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nQmlImports = qml\n")

# The licences of the Qt that is shipped, in licenses/: Qt's LGPL and the GPL
# it builds on, the notices of the third-party parts built into the shipped
# DLLs (the kit tells which DLL holds which), the kit's changes to Qt's
# sources as the patch files, and README.txt, which names them and the
# sources.
set(licenses_dir "${DEPLOY_DIR}/licenses")
file(REMOVE_RECURSE "${licenses_dir}")
if(NOT IS_DIRECTORY "${DEPLOY_LICENSES}/qtbase")
    message(WARNING "This Qt kit keeps no record of its licences (${DEPLOY_LICENSES}): "
        "the packages hold none of Qt's. A kit of packaging/windows/qt-kit.sh keeps one.")
    return()
endif()
file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE "${DEPLOY_DIR}" "${DEPLOY_DIR}/*.dll")
list(SORT shipped)
set(shipped_names)
foreach(dll IN LISTS shipped)
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    list(APPEND shipped_names "${name}")
endforeach()
file(INSTALL "${DEPLOY_LICENSES}/qtbase/LGPL-3.0-only.txt" "${DEPLOY_LICENSES}/qtbase/GPL-3.0-only.txt"
    DESTINATION "${licenses_dir}")
set(parts)
set(patches)
set(modules_ru "")
set(modules_en "")
set(sources_ru "")
set(sources_en "")
file(GLOB module_records LIST_DIRECTORIES true "${DEPLOY_LICENSES}/*")
foreach(record IN LISTS module_records)
    get_filename_component(module "${record}" NAME)
    if(NOT EXISTS "${record}/dlls.txt")
        continue()
    endif()
    # The module's DLLs that are shipped, as they stand in the folder.
    file(STRINGS "${record}/dlls.txt" built)
    list(TRANSFORM built TOLOWER)
    set(from_module)
    foreach(dll IN LISTS shipped)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(name IN_LIST built)
            list(APPEND from_module "${dll}")
        endif()
    endforeach()
    if(NOT from_module)
        continue()
    endif()
    list(JOIN from_module ", " listed)
    string(APPEND modules_ru "  ${module}: ${listed}\r\n")
    string(APPEND modules_en "  ${module}: ${listed}\r\n")
    # The third-party parts in those DLLs.
    file(STRINGS "${record}/third-party.map" lines)
    foreach(line IN LISTS lines)
        string(REPLACE " " ";" fields "${line}")
        list(GET fields 0 dll)
        list(GET fields 1 part)
        string(TOLOWER "${dll}" dll)
        if(dll IN_LIST shipped_names AND NOT part IN_LIST parts)
            list(APPEND parts "${part}")
            file(INSTALL "${record}/third-party/${part}.txt" DESTINATION "${licenses_dir}/third-party")
        endif()
    endforeach()
    file(GLOB module_patches "${record}/qt-patches/*.patch")
    foreach(patch IN LISTS module_patches)
        file(INSTALL "${patch}" DESTINATION "${licenses_dir}/qt-patches")
        get_filename_component(name "${patch}" NAME)
        list(APPEND patches "qt-patches/${name}")
    endforeach()
    # Where the sources came from.
    file(READ "${record}/origin" origin)
    string(STRIP "${origin}" origin)
    string(REPLACE " " ";" origin "${origin}")
    list(GET origin 0 kind)
    if(kind STREQUAL "debian")
        list(GET origin 1 package)
        list(GET origin 2 version)
        string(REPLACE "+" "%2B" quoted "${version}")
        set(where "https://snapshot.debian.org/package/${package}/${quoted}/")
        string(APPEND sources_ru
            "  ${module}: исходный пакет Debian ${package} ${version} (apt-get source ${package}=${version};\r\n"
            "    ${where}) с исправлениями Debian из его debian/patches.\r\n")
        string(APPEND sources_en
            "  ${module}: Debian's source package ${package} ${version} (apt-get source ${package}=${version};\r\n"
            "    ${where}), with Debian's fixes in its debian/patches applied.\r\n")
    else()
        list(GET origin 2 version)
        set(commit_ru "")
        set(commit_en "")
        list(LENGTH origin fields)
        if(fields GREATER 3)
            list(GET origin 3 commit)
            set(commit_ru " (коммит ${commit})")
            set(commit_en " (commit ${commit})")
        endif()
        set(archive "https://download.qt.io/archive/qt/6.4/${version}/submodules/${module}-everywhere-src-${version}.tar.xz")
        string(APPEND sources_ru
            "  ${module}: репозиторий Qt https://code.qt.io/qt/${module}.git, метка v${version}"
            "${commit_ru}; те же тексты — в архиве\r\n    ${archive}.\r\n")
        string(APPEND sources_en
            "  ${module}: Qt's repository https://code.qt.io/qt/${module}.git, tag v${version}"
            "${commit_en}; the same sources are in the archive\r\n    ${archive}.\r\n")
    endif()
endforeach()
list(SORT parts)
list(LENGTH parts part_count)
if(patches)
    list(JOIN patches ", " listed)
    set(changes_ru "Изменения программы в исходных текстах Qt — сами файлы изменений: ${listed}.")
    set(changes_en "The program's changes to Qt's sources are the patch files themselves: ${listed}.")
else()
    set(changes_ru "Исходные тексты Qt программа не изменяет.")
    set(changes_en "The program does not change Qt's sources.")
endif()
string(ASCII 239 187 191 utf8_bom)
file(WRITE "${licenses_dir}/README.txt" "${utf8_bom}"
    "Эхометрон использует Qt 6.4.2 (https://www.qt.io/) на условиях GNU Lesser General\r\n"
    "Public License версии 3 (LGPL-3.0-only.txt), которая дополняет GNU General Public\r\n"
    "License версии 3 (GPL-3.0-only.txt). Qt — отдельные библиотеки в папке программы;\r\n"
    "их можно заменить своей сборкой Qt 6.4.2.\r\n"
    "\r\n"
    "Модули Qt в папке программы:\r\n${modules_ru}"
    "\r\n"
    "Исходные тексты этих модулей:\r\n${sources_ru}"
    "${changes_ru}\r\n"
    "\r\n"
    "В библиотеки Qt встроены сторонние части (${part_count}); их авторские права и лицензии —\r\n"
    "в папке third-party, по файлу на часть.\r\n"
    "\r\n"
    "------------------------------------------------------------------------\r\n"
    "\r\n"
    "Ekhometron uses Qt 6.4.2 (https://www.qt.io/) under the GNU Lesser General Public\r\n"
    "License version 3 (LGPL-3.0-only.txt), which supplements the GNU General Public\r\n"
    "License version 3 (GPL-3.0-only.txt). Qt is in separate libraries in the program's\r\n"
    "folder; they can be replaced with a build of Qt 6.4.2 of one's own.\r\n"
    "\r\n"
    "Qt's modules in the program's folder:\r\n${modules_en}"
    "\r\n"
    "Their sources:\r\n${sources_en}"
    "${changes_en}\r\n"
    "\r\n"
    "Third-party parts are built into Qt's libraries (${part_count}); their copyright\r\n"
    "notices and licences are in the third-party folder, one file for each.\r\n")
message(STATUS "Licences: ${licenses_dir}: Qt's LGPL and GPL, ${part_count} third-party notices, patches: ${patches}")
