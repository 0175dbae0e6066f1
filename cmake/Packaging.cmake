# Installation and packages.
#   Linux:   cmake --install puts the program, its desktop entry, its icon in
#            the hicolor theme and its AppStream metainfo under the prefix;
#            cpack makes a .deb that takes Qt from Debian.
#   Windows: cmake --install also puts the Qt runtime beside the program
#            (cmake/WindowsDeploy.cmake), so the folder runs on a machine
#            without Qt; cpack makes an NSIS installer and a ZIP of that
#            folder.
# The program's terms are LICENSE's, the release's version, date and contact
# packaging/changelog's (cmake/Release.cmake): every package takes them from
# there.
include(GNUInstallDirs)

set(ekhometron_packaging "${PROJECT_SOURCE_DIR}/packaging")
file(STRINGS "${EKHOMETRON_LICENSE}" ekhometron_license_lines ENCODING UTF-8)
# The menu's footer says what LICENSE says.
file(GLOB_RECURSE menu_page "${PROJECT_SOURCE_DIR}/src/*/MenuPage.qml")
file(STRINGS "${menu_page}" footer REGEX "Все права защищены" ENCODING UTF-8)
string(FIND "${footer}" "\"${EKHOMETRON_COPYRIGHT_NOTICE}\"" at)
if(at LESS 0)
    message(FATAL_ERROR "The menu's footer (${menu_page}) differs from LICENSE's "
        "\"${EKHOMETRON_COPYRIGHT_NOTICE}\"")
endif()
if(WIN32)
    # LICENSE as Windows reads it: UTF-8 with its byte-order mark (which
    # tells a Unicode NSIS and old Notepads the encoding) and CRLF.
    string(ASCII 239 187 191 utf8_bom)
    list(JOIN ekhometron_license_lines "\r\n" text)
    file(WRITE "${PROJECT_BINARY_DIR}/packaging/LICENSE.txt" "${utf8_bom}${text}\r\n")
endif()

if(TARGET ekhometron)
    # On Windows one folder holds the program, its DLLs, plugins and QML
    # modules, as Windows programs are laid out.
    if(WIN32)
        set(ekhometron_program_dir ".")
    else()
        set(ekhometron_program_dir "${CMAKE_INSTALL_BINDIR}")
    endif()
    install(TARGETS ekhometron
        RUNTIME DESTINATION ${ekhometron_program_dir}
        BUNDLE DESTINATION .)

    if(WIN32)
        # The plugins the program loads: the Windows platform and the image
        # readers (the menu's background is a JPEG).
        get_target_property(ekhometron_gui_plugins Qt6::Gui QT_PLUGINS)
        set(ekhometron_plugins)
        foreach(plugin IN LISTS ekhometron_gui_plugins)
            get_target_property(type Qt6::${plugin} QT_PLUGIN_TYPE)
            if(type STREQUAL "imageformats" OR plugin STREQUAL "QWindowsIntegrationPlugin")
                list(APPEND ekhometron_plugins "$<TARGET_FILE:Qt6::${plugin}>")
            endif()
        endforeach()
        # MSVC's runtime DLLs, by CMake's own list of them.
        if(MSVC)
            set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION ".")
            include(InstallRequiredSystemLibraries)
        endif()
        # DLLs are found in Qt's bin folder and, with MinGW, where the
        # compiler keeps its runtime.
        set(ekhometron_dll_folders "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
        if(MINGW)
            foreach(dll libstdc++-6.dll libwinpthread-1.dll)
                execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
                get_filename_component(folder "${found}" DIRECTORY)
                get_filename_component(folder "${folder}" REALPATH)
                list(APPEND ekhometron_dll_folders "${folder}")
            endforeach()
        endif()
        install(CODE "
            set(DEPLOY_DIR \"\${CMAKE_INSTALL_PREFIX}\")
            set(DEPLOY_PROGRAM \"$<TARGET_FILE_NAME:ekhometron>\")
            set(DEPLOY_QT_PREFIX \"${QT6_INSTALL_PREFIX}\")
            set(DEPLOY_QT_PLUGINS \"${ekhometron_plugins}\")
            set(DEPLOY_QML_SOURCES \"${PROJECT_SOURCE_DIR}/src/app/qml\")
            set(DEPLOY_QML_SCANNER \"$<TARGET_FILE:Qt6::qmlimportscanner>\")
            set(DEPLOY_DLL_FOLDERS \"${ekhometron_dll_folders}\")
            set(DEPLOY_OBJDUMP \"${CMAKE_OBJDUMP}\")
            set(DEPLOY_LICENSES \"${QT6_INSTALL_PREFIX}/.ekhometron/licenses\")
            include(\"${PROJECT_SOURCE_DIR}/cmake/WindowsDeploy.cmake\")
        ")
        # The program's own terms beside it, as Windows programs keep them;
        # the installer shows them too.
        install(FILES "${PROJECT_BINARY_DIR}/packaging/LICENSE.txt" DESTINATION .)
    elseif(UNIX AND NOT APPLE)
        # /usr/share/doc/ekhometron: the copyright file in Debian's
        # machine-readable format (LICENSE's terms), and the changelog,
        # compressed as Debian policy asks (gzip -9n: no name, no time). The
        # package is native (the program's own), so the changelog is
        # changelog.gz.
        set(doc_dir "${CMAKE_INSTALL_DATADIR}/doc/ekhometron")
        set(text "")
        foreach(line IN LISTS ekhometron_license_lines)
            if(line STREQUAL "")
                string(APPEND text " .\n")
            else()
                string(APPEND text " ${line}\n")
            endif()
        endforeach()
        file(WRITE "${PROJECT_BINARY_DIR}/packaging/copyright"
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
            "Upstream-Name: ekhometron\n"
            "Upstream-Contact: ${EKHOMETRON_CONTACT}\n"
            "\n"
            "Files: *\n"
            "Copyright: ${EKHOMETRON_COPYRIGHT}\n"
            "License: LicenseRef-proprietary\n"
            "Comment: Qt and the other libraries the program uses come from Debian's own\n"
            " packages, under their own terms.\n"
            "\n"
            "Files: assets/images/* packaging/icons/*\n"
            "Copyright: ${EKHOMETRON_COPYRIGHT}\n"
            "License: LicenseRef-proprietary\n"
            "Comment: The program's own pictures and icon, drawn for it by\n"
            " tools/make_images.py and packaging/make_icons.py.\n"
            "\n"
            "License: LicenseRef-proprietary\n"
            "${text}")
        execute_process(COMMAND gzip -9 -n -c
            INPUT_FILE "${EKHOMETRON_CHANGELOG}"
            OUTPUT_FILE "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
            RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "gzip failed on ${EKHOMETRON_CHANGELOG}: ${status}")
        endif()
        install(FILES "${PROJECT_BINARY_DIR}/packaging/copyright" "${PROJECT_BINARY_DIR}/packaging/changelog.gz"
            DESTINATION "${doc_dir}")
        install(FILES "${ekhometron_packaging}/linux/ekhometron.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        configure_file("${ekhometron_packaging}/linux/ekhometron.metainfo.xml.in"
            "${PROJECT_BINARY_DIR}/packaging/ekhometron.metainfo.xml" @ONLY)
        install(FILES "${PROJECT_BINARY_DIR}/packaging/ekhometron.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        foreach(size 16 22 24 32 48 64 128 256 512)
            install(FILES "${ekhometron_packaging}/icons/hicolor/${size}x${size}/apps/ekhometron.png"
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
        endforeach()
    endif()
endif()

set(CPACK_PACKAGE_NAME "ekhometron")
set(CPACK_PACKAGE_VENDOR "Команда «Эхометрон»")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${EKHOMETRON_CONTACT}")
set(CPACK_STRIP_FILES ON)
# Values reach CPack as they are written here (quotes in the NSIS commands).
set(CPACK_VERBATIM_VARIABLES ON)

if(WIN32)
    set(CPACK_GENERATOR "NSIS;ZIP")
    set(CPACK_PACKAGE_FILE_NAME "ekhometron-${PROJECT_VERSION}-win64")
    # A 64-bit Unicode installer: the folder, the Start-menu entry and the
    # entry in the list of installed programs are named in Russian, and the
    # entry stands in the registry's 64-bit view, as the program is 64-bit.
    # Nothing of it is a 32-bit program, so it runs where only 64-bit code
    # does (Windows on ARM runs it too, through its x64 emulation).
    set(CPACK_NSIS_DEFINES "Target amd64-unicode")
    set(CPACK_PACKAGE_INSTALL_DIRECTORY "Эхометрон")
    set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Эхометрон")
    set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
    set(CPACK_NSIS_PACKAGE_NAME "Эхометрон")
    set(CPACK_NSIS_DISPLAY_NAME "Эхометрон ${PROJECT_VERSION}")
    set(CPACK_PACKAGE_EXECUTABLES "ekhometron;Эхометрон")
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
    file(TO_NATIVE_PATH "${ekhometron_packaging}/icons/ekhometron.ico" ekhometron_ico)
    set(CPACK_NSIS_MUI_ICON "${ekhometron_ico}")
    set(CPACK_NSIS_MUI_UNIICON "${ekhometron_ico}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "ekhometron.exe")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN "ekhometron.exe")
    # The licence page before the installation: the program's terms.
    set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_BINARY_DIR}/packaging/LICENSE.txt")
    # CMake's uninstaller removes the program's key under the vendor's and
    # leaves the vendor's key behind, empty: the program's own leftover.
    set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
else()
    set(CPACK_GENERATOR "DEB")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION "science")
    # lintian compares the first line with the synopsis by their Latin
    # letters and digits only, and so finds every two Cyrillic lines alike:
    # the first line names the standard's number.
    set(CPACK_PACKAGE_DESCRIPTION
        "Эхометрон — калькулятор по ГОСТ Р 55724-2013 и НТД для операторов\n"
        "ультразвукового контроля, которые настраивают дефектоскоп по настроечному\n"
        "образцу с «зарубкой».")
    string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
    # The Qt libraries come from dpkg-shlibdeps; the QML modules are loaded
    # at run time, so they are named here: those of our screens, and those
    # of the touch keyboard (which the keyboard's own package forgets).
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
        qml6-module-qtquick
        qml6-module-qtquick-controls
        qml6-module-qtquick-templates
        qml6-module-qtquick-window
        qml6-module-qtqml-workerscript
        qml6-module-qtquick-virtualkeyboard
        qt6-virtualkeyboard-plugin
        qml6-module-qtquick-layouts
        qml6-module-qt-labs-folderlistmodel)
    # On a Wayland desktop the desktop's own keyboard reaches Qt through it.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()

include(CPack)
