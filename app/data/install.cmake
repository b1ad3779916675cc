# Installs the program with its desktop entry, AppStream metadata, icon and licence, and packs them
# into a Debian package with `cpack -G DEB`. The editor's translations are inside the program.

configure_file(data/app.desktop.in ${TOLVRANE_APP_ID}.desktop @ONLY)
configure_file(data/app.metainfo.xml.in ${TOLVRANE_APP_ID}.metainfo.xml @ONLY)

install(TARGETS ${TOLVRANE_PROGRAM} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TOLVRANE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TOLVRANE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${TOLVRANE_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES data/${TOLVRANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Where Debian looks for a package's licence.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TOLVRANE_PROGRAM})
set(CPACK_PACKAGE_VENDOR "${TOLVRANE_TEAM}")
set(CPACK_PACKAGE_CONTACT "${TOLVRANE_TEAM}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for the gold, hit points and inventory of Tolvrane save states")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps finds the Qt libraries the program links (libqt6gui6 carries the xcb platform
# plugin); the controls ask for Arial, which Liberation Sans stands in for. Qt's own translations
# (the Open dialog, the message-box buttons) come with qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
