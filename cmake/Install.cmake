# Installation (cmake --install build [--prefix DIR], DESTDIR honoured): the program in bin/, its
# read-only data under share/orvo-dictionary/ laid out as the build tree's home, the desktop entry,
# AppStream metainfo, the icon in the hicolor theme and the manual page. Nothing is installed that a
# user writes: histories and settings live in each user's data folder.
include(GNUInstallDirs)

set(ORVO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/orvo-dictionary)

# The installed program finds its data from its own folder by this relative path, so a relocated
# prefix (or a DESTDIR tree) works as well as the configured one.
file(RELATIVE_PATH ORVO_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ORVO_INSTALL_DATA_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/InstallHome.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS ORVO_DATA_FROM_BINDIR="${ORVO_DATA_FROM_BINDIR}")

install(TARGETS orvo-dictionary RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${ORVO_HOME_DIR}/Abbr1.txt ${ORVO_HOME_DIR}/Dictionary.hlp DESTINATION ${ORVO_INSTALL_DATA_DIR})
install(DIRECTORY ${ORVO_HOME_DIR}/Pictures DESTINATION ${ORVO_INSTALL_DATA_DIR})
install(FILES ${ORVO_HOME_DIR}/system/Win2sys.dll DESTINATION ${ORVO_INSTALL_DATA_DIR}/system)
# The TAM font is a renamed copy (88 KB) the program loads by path. The symbol face is Debian's own
# DejaVu Sans (740 KB), so the installed folder links to the font package's file instead of a copy.
install(FILES ${ORVO_HOME_DIR}/windows/Fonts/ZD3.ttf DESTINATION ${ORVO_INSTALL_DATA_DIR}/windows/Fonts)
install(CODE "
  set(installed \"\${CMAKE_INSTALL_PREFIX}/${ORVO_INSTALL_DATA_DIR}/windows/Fonts/symbol.ttf\")
  set(link \"\$ENV{DESTDIR}\${installed}\")
  message(STATUS \"Installing: \${link} -> ${ORVO_SYMBOL_FONT_SOURCE}\")
  file(REMOVE \${link})
  file(CREATE_LINK ${ORVO_SYMBOL_FONT_SOURCE} \${link} SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${installed})")

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/orvo-dictionary.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/orvo-dictionary.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ORVO_ICON_SIZES})
  install(FILES ${ORVO_RESOURCE_DIR}/icons/orvo-dictionary-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME orvo-dictionary.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/docs/orvo-dictionary.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
