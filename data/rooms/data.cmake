# Tiled's pictures of the object types: data/rooms/tilesets/objects/<Type>.png,
# beside the committed object tileset (tilesets/objects.tsj) that names them,
# painted from the compiled art by the game itself (git ignores them), so a
# designer who opens a room in Tiled sees its objects as the game draws them.
# Not in a cross build, whose game cannot run here, nor in the sanitizer
# build, so that two builds never paint the same files at once. A target of
# its own, as the game it runs depends on the data.
if(NOT CMAKE_CROSSCOMPILING AND NOT HOPLAND_SANITIZE)
  set(hopland_pictures_stamp "${CMAKE_BINARY_DIR}/tiled_object_pictures.stamp")
  add_custom_command(OUTPUT "${hopland_pictures_stamp}"
    COMMAND hopland --data-dir "${HOPLAND_DATA_DIR}"
            --tiled-object-pictures "${CMAKE_CURRENT_LIST_DIR}/tilesets/objects.tsj"
    COMMAND ${CMAKE_COMMAND} -E touch "${hopland_pictures_stamp}"
    DEPENDS hopland "${CMAKE_CURRENT_LIST_DIR}/tilesets/objects.tsj" ${HOPLAND_ART_OUTPUTS}
    COMMENT "Painting Tiled's pictures of the object types"
    VERBATIM)
  add_custom_target(tiled_object_pictures ALL DEPENDS "${hopland_pictures_stamp}")
endif()
