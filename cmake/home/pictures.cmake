# The pictures and documents drawn by tools/draw-pictures: the bitmaps of <home>/Pictures, the
# abbreviations and help documents and the icon in the home, and the bitmaps compiled into the program
# (the library orvo_resources, built from a resource file in the build tree).

set(ORVO_PICTURE_NAMES
  "about.bmp" "abouttam.bmp"
  "e inactive.bmp" "e inactivet.bmp" "e active.bmp" "e activet.bmp" "e down.bmp" "e downt.bmp"
  "t inactive.bmp" "t inactivet.bmp" "t active.bmp" "t activet.bmp" "t down.bmp" "t downt.bmp"
  "search.bmp" "searcht.bmp" "extended.bmp" "extendedt.bmp" "clear.bmp" "cleart new.bmp"
  "options.bmp" "optionst.bmp" "next.bmp" "tnext.bmp" "pre.bmp" "tpre.bmp"
  "Ok.bmp" "Okt.bmp" "Cancel.bmp" "Cancelt.bmp"
  "_up.bmp" "_Down.bmp" "x up.bmp" "x Down.bmp" "help.bmp" "help2.bmp")
set(ORVO_RESOURCE_BITMAPS ORVENG ORVTAMIL ORVENGSOUND ORVTAMSOUND ORVENGOK ORVENGYES frmDict frmKeyBoard)
set(ORVO_ICON_SIZES 16 24 32 48 64 128 256)

set(ORVO_RESOURCE_DIR ${CMAKE_BINARY_DIR}/resources)

set(picture_outputs ${ORVO_HOME_DIR}/Abbr1.txt ${ORVO_HOME_DIR}/Dictionary.hlp ${ORVO_HOME_DIR}/orvo-dictionary.png)
foreach(name ${ORVO_PICTURE_NAMES})
  list(APPEND picture_outputs "${ORVO_HOME_DIR}/Pictures/${name}")
endforeach()
set(resource_files)
set(qrc_entries)
foreach(name ${ORVO_RESOURCE_BITMAPS})
  list(APPEND resource_files ${ORVO_RESOURCE_DIR}/bitmaps/${name}.bmp)
  string(APPEND qrc_entries "    <file alias=\"bitmaps/${name}\">bitmaps/${name}.bmp</file>\n")
endforeach()
foreach(size ${ORVO_ICON_SIZES})
  list(APPEND resource_files ${ORVO_RESOURCE_DIR}/icons/orvo-dictionary-${size}.png)
  string(APPEND qrc_entries "    <file>icons/orvo-dictionary-${size}.png</file>\n")
endforeach()
string(APPEND qrc_entries "    <file alias=\"icons/orvo-dictionary.png\">icons/orvo-dictionary-256.png</file>\n")

file(GLOB draw_pictures_inputs CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/draw-pictures/*
  ${CMAKE_SOURCE_DIR}/data/pictures/*
  ${CMAKE_SOURCE_DIR}/data/help/*
  ${CMAKE_SOURCE_DIR}/data/abbr/*
  ${CMAKE_SOURCE_DIR}/src/frame/Layout.cpp)

# Naming the tool in COMMAND builds it first without re-running the drawing each time the library it
# links changes; the drawing re-runs when its own sources or data change.
add_custom_command(
  OUTPUT ${picture_outputs} ${resource_files}
  COMMAND draw-pictures --home ${ORVO_HOME_DIR} --resources ${ORVO_RESOURCE_DIR} --data ${CMAKE_SOURCE_DIR}/data
  DEPENDS ${draw_pictures_inputs}
  COMMENT "Drawing the pictures, the help and the abbreviations"
  VERBATIM)
add_custom_target(orvo_pictures ALL DEPENDS ${picture_outputs} ${resource_files})

file(CONFIGURE OUTPUT ${ORVO_RESOURCE_DIR}/orvo_resources.qrc
  CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${qrc_entries}  </qresource>\n</RCC>\n")
add_custom_command(
  OUTPUT ${ORVO_RESOURCE_DIR}/qrc_orvo_resources.cpp
  COMMAND Qt6::rcc --name orvo_resources --output ${ORVO_RESOURCE_DIR}/qrc_orvo_resources.cpp
          ${ORVO_RESOURCE_DIR}/orvo_resources.qrc
  DEPENDS ${ORVO_RESOURCE_DIR}/orvo_resources.qrc ${resource_files}
  COMMENT "Compiling the program's pictures"
  VERBATIM)

add_library(orvo_resources STATIC
  ${CMAKE_SOURCE_DIR}/src/resources/Resources.cpp
  ${CMAKE_SOURCE_DIR}/src/resources/Resources.h
  ${ORVO_RESOURCE_DIR}/qrc_orvo_resources.cpp)
set_target_properties(orvo_resources PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_include_directories(orvo_resources PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(orvo_resources PUBLIC Qt6::Core)
# The drawing runs once, in orvo_pictures, before anything compiles the pictures in.
add_dependencies(orvo_resources orvo_pictures)
