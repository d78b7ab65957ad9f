# Sounds: every data/sound/<name>.json patch is synthesized by sfxc into
# ${HOPLAND_DATA_DIR}/sound/<name>.wav. One command per patch, so editing one
# patch rebuilds only its sound.
file(GLOB hopland_sound_patches CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.json")
foreach(patch ${hopland_sound_patches})
  get_filename_component(name "${patch}" NAME_WE)
  set(out "${HOPLAND_DATA_DIR}/sound/${name}.wav")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${HOPLAND_DATA_DIR}/sound"
    COMMAND sfxc "${patch}" "${out}"
    DEPENDS "${patch}" sfxc
    COMMENT "Synthesizing sound ${name}"
    VERBATIM)
  list(APPEND HOPLAND_DATA_OUTPUTS "${out}")
endforeach()
