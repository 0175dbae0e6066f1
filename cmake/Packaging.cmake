# Installation and packages.
#   Linux:   cmake --install puts the program, its desktop entry, its icon in
#            the hicolor theme and its AppStream metainfo under the prefix;
#            cpack makes a .deb that takes Qt from Debian.
#   Windows: cmake --install also copies the Qt runtime next to the program
#            (Qt's deployment script, windeployqt on Qt 6.4), so the folder
#            runs on a machine without Qt; cpack makes an NSIS installer and
#            a ZIP of that folder.
include(GNUInstallDirs)

# Bump together with the project's VERSION.
set(EKHOMETRON_RELEASE_DATE "2026-12-16")
set(ekhometron_packaging "${PROJECT_SOURCE_DIR}/packaging")

if(TARGET ekhometron)
    install(TARGETS ekhometron
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .)

    if(WIN32)
        if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
            qt_generate_deploy_qml_app_script(
                TARGET ekhometron
                OUTPUT_SCRIPT ekhometron_deploy_script
                NO_TRANSLATIONS)
            install(SCRIPT "${ekhometron_deploy_script}")
        else()
            # Qt 6.4: its deployment script is a preview with another
            # signature; windeployqt does the same job.
            get_target_property(ekhometron_qmake Qt6::qmake IMPORTED_LOCATION)
            get_filename_component(ekhometron_qt_bin "${ekhometron_qmake}" DIRECTORY)
            find_program(EKHOMETRON_WINDEPLOYQT windeployqt HINTS "${ekhometron_qt_bin}" REQUIRED)
            install(CODE "
                execute_process(
                    COMMAND \"${EKHOMETRON_WINDEPLOYQT}\"
                        --qmldir \"${PROJECT_SOURCE_DIR}/src/app/qml\"
                        --no-translations
                        \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/ekhometron.exe\"
                    COMMAND_ERROR_IS_FATAL ANY)
            ")
        endif()
    elseif(UNIX AND NOT APPLE)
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
set(CPACK_PACKAGE_CONTACT "Команда «Эхометрон»")
set(CPACK_STRIP_FILES ON)
# The installer's own texts are ANSI in CMake's NSIS template: keep the
# names it shows in Latin letters; the program itself is titled in Russian.
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Ekhometron")
set(CPACK_PACKAGE_EXECUTABLES "ekhometron;Ekhometron")

if(WIN32)
    set(CPACK_GENERATOR "NSIS;ZIP")
    set(CPACK_NSIS_PACKAGE_NAME "Ekhometron ${PROJECT_VERSION}")
    set(CPACK_NSIS_DISPLAY_NAME "Ekhometron ${PROJECT_VERSION}")
    file(TO_NATIVE_PATH "${ekhometron_packaging}/icons/ekhometron.ico" ekhometron_ico)
    set(CPACK_NSIS_MUI_ICON "${ekhometron_ico}")
    set(CPACK_NSIS_MUI_UNIICON "${ekhometron_ico}")
    set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\ekhometron.exe")
    set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
    set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
    set(CPACK_NSIS_EXECUTABLES_DIRECTORY "bin")
    set(CPACK_NSIS_MUI_FINISHPAGE_RUN "ekhometron.exe")
    set(CPACK_CREATE_DESKTOP_LINKS "ekhometron")
else()
    set(CPACK_GENERATOR "DEB")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION "science")
    set(CPACK_PACKAGE_DESCRIPTION
        "Эхометрон: калькулятор для операторов ультразвукового контроля,\n"
        "которые настраивают дефектоскоп по настроечному образцу с «зарубкой»\n"
        "и работают по НТД и ГОСТ Р 55724-2013.")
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
