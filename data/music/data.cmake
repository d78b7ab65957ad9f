# Music: every data/music/<name>.song is rendered by musicc into a seamless
# loop ${HOPLAND_DATA_DIR}/music/<name>.ogg. One command per song, so editing
# one song re-renders only that track.
file(GLOB hopland_songs CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.song")
foreach(song ${hopland_songs})
  get_filename_component(name "${song}" NAME_WE)
  set(out "${HOPLAND_DATA_DIR}/music/${name}.ogg")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${HOPLAND_DATA_DIR}/music"
    COMMAND musicc "${song}" "${out}"
    DEPENDS "${song}" musicc
    COMMENT "Rendering music ${name}"
    VERBATIM)
  list(APPEND HOPLAND_DATA_OUTPUTS "${out}")
endforeach()
