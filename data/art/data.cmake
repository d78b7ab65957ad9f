# Art: every folder data/art/<sheet>/ holding a sheet.json is compiled by artc
# into ${HOPLAND_DATA_DIR}/art/<sheet>.json and its atlas pages. Each sheet is
# its own command depending only on its own files (and the shared rig motions
# in data/art/common/), so editing one sheet rebuilds only that sheet.
set(HOPLAND_ART_OUTPUTS "")
file(GLOB hopland_art_sheets CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*/sheet.json")
file(GLOB_RECURSE hopland_art_common CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/common/*")
# The characters, their outfits and the enemies are drawn at half their art
# size on a 1280-pixel screen: their pages get half-size copies beside them
# (pagehalf), which the game reads in place of decoding a page and halving it.
set(hopland_half_size_sheets characters outfits)
foreach(sheet_json ${hopland_art_sheets})
  get_filename_component(sheet_dir "${sheet_json}" DIRECTORY)
  get_filename_component(sheet "${sheet_dir}" NAME)
  file(GLOB_RECURSE sheet_files CONFIGURE_DEPENDS "${sheet_dir}/*")
  set(sheet_out "${HOPLAND_DATA_DIR}/art/${sheet}.json")
  set(halve "")
  if(sheet IN_LIST hopland_half_size_sheets OR sheet MATCHES "^enemies")
    set(halve COMMAND pagehalf "${sheet_out}")
  endif()
  add_custom_command(OUTPUT "${sheet_out}"
    COMMAND artc "${sheet_dir}" "${HOPLAND_DATA_DIR}/art"
    ${halve}
    DEPENDS ${sheet_files} ${hopland_art_common} artc pagehalf
    COMMENT "Compiling art sheet ${sheet}"
    VERBATIM)
  list(APPEND HOPLAND_DATA_OUTPUTS "${sheet_out}")
  list(APPEND HOPLAND_ART_OUTPUTS "${sheet_out}")
endforeach()

# Pictures of every compiled sprite, for looking at the art:
#   cmake --build <build> --target contact_sheets   ->  <build>/contact_sheets/
set(hopland_compositions "")
if(EXISTS "${CMAKE_CURRENT_LIST_DIR}/compositions.json")
  set(hopland_compositions --compositions "${CMAKE_CURRENT_LIST_DIR}/compositions.json")
endif()
add_custom_target(contact_sheets
  COMMAND artc --contact-sheet "${CMAKE_BINARY_DIR}/contact_sheets" ${hopland_compositions} ${HOPLAND_ART_OUTPUTS}
  DEPENDS ${HOPLAND_ART_OUTPUTS} artc
  COMMENT "Rendering art contact sheets into ${CMAKE_BINARY_DIR}/contact_sheets"
  VERBATIM)
