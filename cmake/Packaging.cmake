# The Debian package of both programs: `cpack -G DEB` in a release build tree. The libraries' packages
# come from dpkg-shlibdeps (the X11 platform plugin lies in libqt6gui6, which they name); what the
# programs load or show without linking it is listed here: Qt's Czech translation of its standard
# dialogs and the panels' fonts.
set(CPACK_PACKAGE_NAME tarnovec)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulátor výpravčího ŽST Tarnovec a editor grafikonu vlakové dopravy")
set(CPACK_PACKAGE_DESCRIPTION
    "Simulátor: výcvik výpravčího železniční stanice Tarnovec. Dediroze: tvoření grafikonu vlakové dopravy.")
set(CPACK_PACKAGE_CONTACT "Tarnovec <tarnovec@tarnovec.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")
include(CPack)

# Every Debian package carries its copyright file, in the machine-readable format.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnovec)
