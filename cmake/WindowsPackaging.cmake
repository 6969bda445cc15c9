# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows download: a zip of one folder that runs from wherever it is unpacked, on a clean
# 64-bit Windows 10: the two programs, the Qt DLLs they link and Qt's Windows platform plugin,
# Qt's translations, the licence texts (the programs' own in LICENSE.txt), and «Прочтите.txt».
# The MinGW run-time is linked into every program and DLL (cmake/mingw-w64-x86_64.cmake), so no
# DLL of the compiler is needed.
# Qt is shipped as DLLs so that a user can put a Qt of their own in their place, as its licence
# (LGPL) asks.
install(TARGETS slantcalc rebarcalc RUNTIME DESTINATION .)
foreach(module Core Gui Widgets PrintSupport)
  install(FILES $<TARGET_FILE:Qt6::${module}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# Qt's own texts in the user's language (scripts/windows-qt puts them beside the Windows build),
# found through qt.conf in the programs' folder.
install(DIRECTORY ${QT6_INSTALL_PREFIX}/translations/ DESTINATION translations
        FILES_MATCHING PATTERN "qtbase_*.qm")
install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/qt.conf DESTINATION .)

install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/Прочтите.txt DESTINATION .)
# The programs' own licence, the GNU GPL version 3, under a name Windows opens with a double click.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# Qt's licence texts are put beside its Windows build by scripts/windows-qt (Qt's own Windows
# packages keep theirs elsewhere); libjpeg-turbo, built into slantcalc, installs its own with its
# documentation.
if(EXISTS ${QT6_INSTALL_PREFIX}/licenses)
  install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses/Qt)
endif()
get_filename_component(jpeg_prefix ${JPEG_INCLUDE_DIR} DIRECTORY)
install(FILES ${jpeg_prefix}/share/doc/libjpeg-turbo/LICENSE.md
              ${jpeg_prefix}/share/doc/libjpeg-turbo/README.ijg
        DESTINATION licenses/libjpeg-turbo)
# dxflib, built into rebarcalc: its licence (GPL 2 or later) and Debian's copyright file, put
# beside its Windows build by scripts/windows-qt.
if(WITH_DXF)
  install(DIRECTORY ${DXFLIB_ROOT}/licenses/ DESTINATION licenses/dxflib)
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME concrete-calculators)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME concrete-calculators-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
