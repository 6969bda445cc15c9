# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the two programs as desktop software and describes the Debian package CPack builds
# from that installation: the programs, their menu entries and AppStream metadata, their icons
# at every size of the icon theme, their manual pages in English and Russian, and the package's
# copyright and changelog. The programs carry their reference figure and icons inside, so any
# prefix works.
if(NOT BUILD_GUI)
  return()
endif()
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackaging.cmake)
  return()
endif()

include(GNUInstallDirs)

# The project's own addresses: the package's maintainer and the AppStream contact are on this
# domain, and the AppStream ids are its reverse form (org.concrete_calculators.<program>).
set(PROJECT_MAIL_DOMAIN concrete-calculators.org)
set(package_maintainer "Concrete calculators packaging <packaging@${PROJECT_MAIL_DOMAIN}>")

# Debian keeps manual pages and changelogs compressed with gzip -9 and no time stamp in the
# header, so that the same sources give the same package. They are compressed when CMake
# configures (any build, or cpack alone, sees them) and again whenever the source changes.
set(compressed ${CMAKE_BINARY_DIR}/compressed)
function(install_compressed source destination name)
  get_filename_component(source ${source} ABSOLUTE)
  set(output ${compressed}/${destination}/${name}.gz)
  get_filename_component(output_dir ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${output_dir})
  execute_process(COMMAND gzip -9 --no-name --stdout ${source}
                  OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  install(FILES ${output} DESTINATION ${destination})
endfunction()

foreach(program slantcalc rebarcalc)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/resources/${program}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/org.concrete_calculators.${program}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install_compressed(${PROJECT_SOURCE_DIR}/docs/man/${program}.1
                     ${CMAKE_INSTALL_MANDIR}/man1 ${program}.1)
  install_compressed(${PROJECT_SOURCE_DIR}/docs/man/ru/${program}.1
                     ${CMAKE_INSTALL_MANDIR}/ru/man1 ${program}.1)
endforeach()
# Each icon at every size of the desktop's icon theme, and scalable, laid out as the theme is.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME concrete-calculators)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${package_maintainer})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${package_maintainer})

set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${package_doc})
# A native package: its changelog is changelog.gz, not changelog.Debian.gz.
install_compressed(${PROJECT_SOURCE_DIR}/resources/debian/changelog ${package_doc} changelog)

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Reinforced-concrete calculators: inclined sections and reinforcing steel")
# The lines of the long description as dpkg shows them, none longer than 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Two desktop programs for structural engineers designing reinforced concrete"
  "in Russian practice, each a window with a row of calculators and a history"
  "of calculations per tab that can be saved, printed or kept as a PDF."
  "."
  "slantcalc checks and sizes sections against shear, pull-off, punching and"
  "local bearing, in kgf and cm; rebarcalc counts the length, mass and"
  "cross-section area of reinforcing bars, in mm, m and kg.")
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
