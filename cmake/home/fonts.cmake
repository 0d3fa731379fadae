# The Fonts folder of the home's Windows directory: ZD3.ttf is the TAM font under the family name the
# windows use for Tamil, symbol.ttf a symbol face.
set(ORVO_TAM_FONT_SOURCE /usr/share/fonts/truetype/fonts-taml-tamu/TAMu_Maduram.ttf)
set(ORVO_SYMBOL_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(ORVO_FONTS_DIR ${ORVO_HOME_DIR}/windows/Fonts)

add_custom_command(
  OUTPUT ${ORVO_FONTS_DIR}/ZD3.ttf
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/rename-font.py ${ORVO_TAM_FONT_SOURCE} TAM_Aniezhai
          ${ORVO_FONTS_DIR}/ZD3.ttf.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${ORVO_FONTS_DIR}/ZD3.ttf.tmp ${ORVO_FONTS_DIR}/ZD3.ttf
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/rename-font.py ${ORVO_TAM_FONT_SOURCE}
  COMMENT "TAM font for the home"
  VERBATIM)
add_custom_command(
  OUTPUT ${ORVO_FONTS_DIR}/symbol.ttf
  COMMAND ${CMAKE_COMMAND} -E copy ${ORVO_SYMBOL_FONT_SOURCE} ${ORVO_FONTS_DIR}/symbol.ttf
  DEPENDS ${ORVO_SYMBOL_FONT_SOURCE}
  VERBATIM)
add_custom_target(home_fonts ALL DEPENDS ${ORVO_FONTS_DIR}/ZD3.ttf ${ORVO_FONTS_DIR}/symbol.ttf)
