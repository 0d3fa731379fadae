# The pronunciation clips of the home (acomb, bcomb, ... and their list clips.tsv) and the sound rows of
# its dictionary. ORVO_CLIP_SET chooses the words: "frequent" (the default) makes clips for the
# headwords and derived forms among the 30,000 most frequent words and for the everyday entries;
# "all" adds every headword. The step runs again when the dictionary is rebuilt (its sound table is then
# empty) or a source changes; clips already in the archives are reused, so only new words are spoken.
set(ORVO_CLIP_SET frequent CACHE STRING "Words that get a pronunciation clip: frequent or all")
set_property(CACHE ORVO_CLIP_SET PROPERTY STRINGS frequent all)
# How far down the frequency list "frequent" reaches. The checking build takes fewer: its suite needs a
# home with clips, not every clip.
set(ORVO_CLIP_TOP 30000 CACHE STRING "The most frequent words that get a clip")
if(ORVO_CLIP_SET STREQUAL "all")
  set(ORVO_CLIP_SET_OPTION --all)
elseif(ORVO_CLIP_SET STREQUAL "frequent")
  set(ORVO_CLIP_SET_OPTION)
else()
  message(FATAL_ERROR "ORVO_CLIP_SET must be frequent or all, not ${ORVO_CLIP_SET}")
endif()

file(GLOB ORVO_CLIP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tools/build-clips/*.cpp
  ${CMAKE_SOURCE_DIR}/tools/build-clips/clips/*.cpp ${CMAKE_SOURCE_DIR}/tools/build-clips/clips/*.h
  ${CMAKE_SOURCE_DIR}/src/store/ClipArchive.* ${CMAKE_SOURCE_DIR}/src/store/LookupKey.*)

# The list is written last, after the sound rows, so it is newer than the dictionary it filled.
set(ORVO_CLIP_MANIFEST ${ORVO_HOME_DIR}/clips.tsv)
add_custom_command(OUTPUT ${ORVO_CLIP_MANIFEST}
  COMMAND build-clips --dictionary ${ORVO_DICTIONARY_FILE} --out ${ORVO_HOME_DIR}
    --frequency ${ORVO_FREQUENCY_FILE} --top ${ORVO_CLIP_TOP} --everyday ${CMAKE_SOURCE_DIR}/data/everyday
    ${ORVO_CLIP_SET_OPTION}
  DEPENDS ${ORVO_DICTIONARY_FILE} ${ORVO_FREQUENCY_FILE} ${ORVO_EVERYDAY_FILES} ${ORVO_CLIP_SOURCES}
  COMMENT "Speaking the pronunciation clips (${ORVO_CLIP_SET} words) into ${ORVO_HOME_DIR}"
  VERBATIM)
add_custom_target(orvo_clips_home ALL DEPENDS ${ORVO_CLIP_MANIFEST})
# The dictionary's own target makes it first, so that its command never runs twice at once.
add_dependencies(orvo_clips_home orvo_dictionary)
