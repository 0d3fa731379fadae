# The dictionary file of the home (system/Win2sys.dll), the test dictionary (fixtures/fixture.dll) and
# the empty search histories. The dictionaries are rebuilt only when a source changes: the data files,
# the fixture text, or the sources of the builder and of the code it writes with. They depend on those
# files rather than on the tool binary, so relinking the library for an unrelated change does not
# rebuild them; naming the tool target in COMMAND still builds it first.
set(ORVO_WORDNET_DIR /usr/share/wordnet)
set(ORVO_HUNSPELL_PREFIX /usr/share/hunspell/en_US)

file(GLOB ORVO_GLOSSARY_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/glossary/*.tsv)
file(GLOB ORVO_EVERYDAY_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/everyday/*.txt)
set(ORVO_FREQUENCY_FILE ${CMAKE_SOURCE_DIR}/data/frequency/subtlex-us.tsv)
file(GLOB ORVO_BUILDER_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/build-dictionary/*.cpp
  ${CMAKE_SOURCE_DIR}/tools/build-dictionary/builder/*.cpp ${CMAKE_SOURCE_DIR}/tools/build-dictionary/builder/*.h
  ${CMAKE_SOURCE_DIR}/src/store/DictionaryWriter.* ${CMAKE_SOURCE_DIR}/src/store/SqliteGlue.*
  ${CMAKE_SOURCE_DIR}/src/store/JetPattern.*
  ${CMAKE_SOURCE_DIR}/src/tamil/TamConverter.* ${CMAKE_SOURCE_DIR}/src/tamil/GlyphTables.*
  ${CMAKE_SOURCE_DIR}/src/platform/Ansi.* ${CMAKE_SOURCE_DIR}/src/platform/Settings.*)
set(ORVO_WORDNET_FILES)
foreach(kind noun verb adj adv)
  list(APPEND ORVO_WORDNET_FILES ${ORVO_WORDNET_DIR}/index.${kind} ${ORVO_WORDNET_DIR}/data.${kind}
    ${ORVO_WORDNET_DIR}/${kind}.exc)
endforeach()

set(ORVO_DICTIONARY_FILE ${ORVO_HOME_DIR}/system/Win2sys.dll)
add_custom_command(OUTPUT ${ORVO_DICTIONARY_FILE}
  COMMAND build-dictionary --out ${ORVO_DICTIONARY_FILE} --wordnet ${ORVO_WORDNET_DIR}
    --hunspell ${ORVO_HUNSPELL_PREFIX} --glossary ${CMAKE_SOURCE_DIR}/data/glossary
    --everyday ${CMAKE_SOURCE_DIR}/data/everyday --frequency ${ORVO_FREQUENCY_FILE}
  DEPENDS ${ORVO_WORDNET_FILES} ${ORVO_HUNSPELL_PREFIX}.dic ${ORVO_HUNSPELL_PREFIX}.aff
    ${ORVO_GLOSSARY_FILES} ${ORVO_EVERYDAY_FILES} ${ORVO_FREQUENCY_FILE} ${ORVO_BUILDER_SOURCES}
  COMMENT "Building the dictionary ${ORVO_DICTIONARY_FILE}"
  VERBATIM)

set(ORVO_FIXTURE_SOURCE ${CMAKE_SOURCE_DIR}/tests/fixtures/fixture-dictionary.txt)
set(ORVO_FIXTURE_FILE ${CMAKE_BINARY_DIR}/fixtures/fixture.dll)
add_custom_command(OUTPUT ${ORVO_FIXTURE_FILE}
  COMMAND build-dictionary --out ${ORVO_FIXTURE_FILE} --fixture ${ORVO_FIXTURE_SOURCE}
  DEPENDS ${ORVO_FIXTURE_SOURCE} ${ORVO_BUILDER_SOURCES}
  COMMENT "Building the test dictionary ${ORVO_FIXTURE_FILE}"
  VERBATIM)

# The histories belong to the user once they exist: made only when missing, never rewritten.
set(ORVO_HISTORY_FILES ${ORVO_HOME_DIR}/EnglishList ${ORVO_HOME_DIR}/TamilList)
add_custom_command(OUTPUT ${ORVO_HISTORY_FILES}
  COMMAND ${CMAKE_COMMAND} -E touch ${ORVO_HISTORY_FILES}
  COMMENT "Creating empty search histories"
  VERBATIM)

add_custom_target(orvo_dictionary ALL DEPENDS ${ORVO_DICTIONARY_FILE} ${ORVO_HISTORY_FILES})
add_custom_target(orvo_fixture_dictionary ALL DEPENDS ${ORVO_FIXTURE_FILE})

# Test programs read the fixture; they are made after this file, so the dependency is added once the
# whole tree has been read.
function(orvo_fixture_dependencies)
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/tests PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    if(target MATCHES "^test_")
      add_dependencies(${target} orvo_fixture_dictionary)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orvo_fixture_dependencies)
