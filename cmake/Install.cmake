# Where an installed program keeps its read-only data: share/orvo-dictionary/, laid out as the build
# tree's home. Histories and settings live in each user's data folder.
include(GNUInstallDirs)

set(ORVO_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/orvo-dictionary)

# The installed program finds its data from its own folder by this relative path, so a relocated
# prefix (or a DESTDIR tree) works as well as the configured one.
file(RELATIVE_PATH ORVO_DATA_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${ORVO_INSTALL_DATA_DIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/InstallHome.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS ORVO_DATA_FROM_BINDIR="${ORVO_DATA_FROM_BINDIR}")
