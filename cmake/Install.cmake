# `cmake --install` lays the game out as a desktop expects it, under any prefix and DESTDIR:
#   bin/nelka, bin/nelka-server          the programs
#   share/nelka/nelka.pack               all that is not C++; the programs look for it beside them, then here
#   share/applications, share/icons/hicolor, share/metainfo
# and CPack makes a Debian package of the same.
include(GNUInstallDirs)

set(NELKA_APP_ID example.nelka.Nelka)
file(READ ${PROJECT_SOURCE_DIR}/content/game.json game_json)
string(JSON NELKA_VERSION GET "${game_json}" clientVersion)
set(NELKA_ICON_SIZES 16 24 32 48 64 128 256 512)

# The programs find their pack by a path relative to themselves, so the installed tree can move.
file(RELATIVE_PATH NELKA_PACK_FOLDER_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/nelka)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Installation.h.in ${PROJECT_BINARY_DIR}/generated/Installation.h @ONLY)

function(nelka_install)
    set(icon ${PROJECT_SOURCE_DIR}/art/app/icon.svg)
    set(theme ${PROJECT_BINARY_DIR}/icons/hicolor)
    set(pictures)
    foreach(size ${NELKA_ICON_SIZES})
        set(picture ${theme}/${size}x${size}/apps/${NELKA_APP_ID}.png)
        list(APPEND pictures ${picture})
        install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_command(
        OUTPUT ${pictures}
        COMMAND icon_maker ${icon} ${theme} ${NELKA_APP_ID} ${NELKA_ICON_SIZES}
        DEPENDS icon_maker ${icon}
        COMMENT "Rendering the icon")
    add_custom_target(icons ALL DEPENDS ${pictures})

    set(desktop_entry ${PROJECT_BINARY_DIR}/${NELKA_APP_ID}.desktop)
    set(metainfo ${PROJECT_BINARY_DIR}/${NELKA_APP_ID}.metainfo.xml)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/nelka.desktop.in ${desktop_entry} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/nelka.metainfo.xml.in ${metainfo} @ONLY)

    install(TARGETS nelka nelka-server RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_BINARY_DIR}/nelka.pack DESTINATION ${CMAKE_INSTALL_DATADIR}/nelka)
    install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${NELKA_APP_ID}.svg)
    install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

# `cmake --build build --target package` writes build/nelka_VERSION_ARCH.deb; `cpack -B DIR` writes it there.
function(nelka_package)
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGE_NAME nelka)
    set(CPACK_PACKAGE_VERSION ${NELKA_VERSION})
    set(CPACK_PACKAGE_VENDOR Nelka)
    set(CPACK_PACKAGE_CONTACT "Nelka <support@nelka.example>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Persian tile-matching puzzle game with a house to restore")
    string(CONCAT CPACK_PACKAGE_DESCRIPTION
        "Tap free tiles into the bar; three of a kind vanish; clear the board before the bar fills. Won levels pay "
        "the diamonds with which Nelka restores her grandmother's house, room by room. 300 levels, live events, "
        "clans and a tournament; it plays offline, with a server of its own inside.")
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION games)
    # The libraries that the programs link come from their ELF headers; what Qt loads at run time is named here:
    # the QML modules, the WebP plugin of the stock pictures, and the colour emoji font.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, \
qml6-module-qtquick-window, qt6-image-formats-plugins, fonts-noto-color-emoji")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
    set(CPACK_STRIP_FILES ON)
    include(CPack)
endfunction()
