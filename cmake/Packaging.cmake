# Installs the two programs as desktop software (programs, menu entries, icons) and describes
# the Debian package CPack builds from that installation. The programs carry their reference
# figure and icons inside, so nothing else is installed and any prefix works.
if(NOT BUILD_GUI)
  return()
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
  return()
endif()

include(GNUInstallDirs)

foreach(program slantcalc rebarcalc)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/${program}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
# Each icon at every size of the desktop's icon theme, and scalable, laid out as the theme is.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME concrete-calculators)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Concrete calculators maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Reinforced-concrete calculators: inclined sections and reinforcing steel")
set(CPACK_PACKAGE_DESCRIPTION "\
slantcalc checks and sizes reinforced-concrete sections against shear, pull-off, punching and \
local bearing; rebarcalc counts the length, mass and cross-section area of reinforcing bars. \
Both keep a history of calculations per tab that can be saved as text.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link (Qt 6 Widgets, Gui, Core, PrintSupport with its printer plugin,
# libjpeg-turbo, the C++ run-time) come from dpkg-shlibdeps; what they load at run time without
# linking is named here: the desktop platform integration, the fonts the windows are laid out
# with (which the PDF files embed), and Qt's own translations, which put the dialogs and menus in
# the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation, qt6-translations-l10n")

include(CPack)
