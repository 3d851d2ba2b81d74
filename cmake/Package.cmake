# The Debian package: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package.sh does both). Library dependencies are computed from the program (dpkg-shlibdeps);
# the fonts the dialogs are designed around are added by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvan)
set(CPACK_PACKAGE_VENDOR "${SORVAN_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${SORVAN_MAKER_NAME} <${SORVAN_MAKER_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teacher's console of a language laboratory")
set(CPACK_PACKAGE_DESCRIPTION "Sorvan puts the keyboard and the lamps of a language laboratory's
control unit on the screen. It finds the unit by itself on any serial port,
remembers the port and recovers when a key gets no reply.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${SORVAN_MAKER_WEB}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2, qt6-translations-l10n")
include(CPack)
