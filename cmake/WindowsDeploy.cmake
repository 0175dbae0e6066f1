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
