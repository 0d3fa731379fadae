# Fills the installation home of the build tree (build/home): the dictionary and its companion files.
# Each piece has its own file under cmake/home/; every output is rebuilt only when its sources change.
file(MAKE_DIRECTORY ${ORVO_HOME_DIR} ${ORVO_HOME_DIR}/system ${ORVO_HOME_DIR}/windows/Fonts)
file(GLOB ORVO_HOME_PIECES ${CMAKE_SOURCE_DIR}/cmake/home/*.cmake)
foreach(piece ${ORVO_HOME_PIECES})
  include(${piece})
endforeach()
