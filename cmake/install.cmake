# Installing rngcalc like a desktop program, and its Debian package.
#
# bin/rngcalc and bin/rngcalc-window (rngcalc starts the window program that lies beside it),
# the desktop entry, the icon and the manual page, which the built rngcalc prints from its own
# tool records (rngcalc --man) so that it says what --help says.
include(GNUInstallDirs)

install(TARGETS rngcalc rngcalc-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/rngcalc.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/rngcalc.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(RNGCALC_MAN_PAGE ${PROJECT_BINARY_DIR}/rngcalc.1.gz)
add_custom_command(
  OUTPUT ${RNGCALC_MAN_PAGE}
  COMMAND sh -c "\"$1\" --man | gzip -9n > \"$2\"" sh $<TARGET_FILE:rngcalc> ${RNGCALC_MAN_PAGE}
  DEPENDS rngcalc
  COMMENT "Writing the manual page rngcalc(1)"
  VERBATIM)
add_custom_target(rngcalc-man ALL DEPENDS ${RNGCALC_MAN_PAGE})
install(FILES ${RNGCALC_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: cpack -G DEB in the build folder (scripts/package). The installed files are
# checked, and the package built and its dependencies checked, by the test install_and_package.
set(CPACK_PACKAGE_NAME rngcalc)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "rngcalc developers")
set(CPACK_PACKAGE_CONTACT "rngcalc developers <rngcalc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RNG calculator for the GBA and D/P creature games")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Goes between IVs, PIDs, trainer IDs and the RNG seeds behind them: PIDs from IVs and back, Chain Shiny "
    "PIDs, shiny and Restricted searches, the seed after a caught creature, IV lists, secret IDs, date seeds "
    "and the check of dropped pkm files. A window in Japanese, and every tool on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, and
# libqt6multimedia6 for the countdown's beeps, which brings its PulseAudio client and media
# plugins) come from dpkg-shlibdeps; the window's Japanese texts need a CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont-gothic")
include(CPack)

add_test(NAME install_and_package
         COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-install ${PROJECT_BINARY_DIR})
set_tests_properties(install_and_package PROPERTIES TIMEOUT 600)
