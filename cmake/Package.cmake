# The Debian packages: `cpack -G DEB` in a build configured with CMAKE_INSTALL_PREFIX=/usr and Debian's
# hardening flags (scripts/package.sh does all of it). One build makes two packages, one per install
# component: `sorvan`, the console (everything installed without a component of its own), and
# `sorvan-unit-sim`, the simulated control unit, which teachers do not need, so the console only suggests
# it. Library dependencies are computed from the programs (dpkg-shlibdeps); the fonts the dialogs are
# designed around are added by name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvan)
set(CPACK_PACKAGE_VENDOR "${SORVAN_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${SORVAN_MAKER_NAME} <${SORVAN_MAKER_MAIL}>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL sorvan sorvan-unit-sim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${SORVAN_MAKER_WEB}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Folders such as /usr/share/doc get the modes Debian's policy expects whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_SORVAN_PACKAGE_NAME sorvan)
set(CPACK_DEBIAN_SORVAN_PACKAGE_DEPENDS "fonts-comic-neue, qt6-translations-l10n")
set(CPACK_DEBIAN_SORVAN_PACKAGE_SUGGESTS sorvan-unit-sim)
set(CPACK_COMPONENT_SORVAN_DISPLAY_NAME "Sorvan")
set(CPACK_COMPONENT_SORVAN_DESCRIPTION "teacher's console of a language laboratory
Sorvan puts the keyboard and the lamps of a language laboratory's
control unit on the screen. It finds the unit by itself on any serial port,
remembers the port and recovers when a key gets no reply.")

set(CPACK_DEBIAN_SORVAN-UNIT-SIM_PACKAGE_NAME sorvan-unit-sim)
set(CPACK_COMPONENT_SORVAN-UNIT-SIM_DISPLAY_NAME "Sorvan's simulated control unit")
set(CPACK_COMPONENT_SORVAN-UNIT-SIM_DESCRIPTION "simulated control unit of a language laboratory, for Sorvan
This program plays the control unit of the language laboratory that the
teacher's console Sorvan works with, on a pseudo-terminal or a serial port.
With it an installed computer can be checked, and the console shown and
taught, away from the laboratory. It can also misbehave on request (stay
silent, answer late, send noise, split frames, close its line), to try the
console's recovery.")

# Strip as Debian's own tools do, the programs and the remote's module (src/remoteui): besides the symbols, the compiler's .comment and .note sections.
foreach(file sorvan:${CMAKE_INSTALL_BINDIR}/sorvan sorvan-unit-sim:${CMAKE_INSTALL_BINDIR}/sorvan-unit-sim
             sorvan:${CMAKE_INSTALL_LIBDIR}/sorvan/sorvan-remote.so)
    string(REPLACE ":" ";" file ${file})
    list(GET file 0 component)
    list(GET file 1 path)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                    --strip-unneeded \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()" COMPONENT ${component})
endforeach()
include(CPack)
