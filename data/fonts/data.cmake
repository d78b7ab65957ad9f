# Fonts: the role table is copied into the data folder; the font files
# themselves stay where their Debian packages install them (fonts.json names
# them by absolute path). Their licences travel beside the table: the packages'
# own copyright files where this machine has them, and LICENSES.md always.
set(fonts_src "${CMAKE_CURRENT_LIST_DIR}")
foreach(f fonts.json LICENSES.md)
  add_custom_command(OUTPUT "${HOPLAND_DATA_DIR}/fonts/${f}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${fonts_src}/${f}" "${HOPLAND_DATA_DIR}/fonts/${f}"
    DEPENDS "${fonts_src}/${f}" VERBATIM)
  list(APPEND HOPLAND_DATA_OUTPUTS "${HOPLAND_DATA_DIR}/fonts/${f}")
endforeach()
foreach(pkg fonts-league-spartan fonts-comfortaa)
  set(copyright "/usr/share/doc/${pkg}/copyright")
  if(EXISTS "${copyright}")
    add_custom_command(OUTPUT "${HOPLAND_DATA_DIR}/fonts/${pkg}.copyright"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${copyright}" "${HOPLAND_DATA_DIR}/fonts/${pkg}.copyright"
      DEPENDS "${copyright}" VERBATIM)
    list(APPEND HOPLAND_DATA_OUTPUTS "${HOPLAND_DATA_DIR}/fonts/${pkg}.copyright")
  else()
    message(STATUS "Font package ${pkg} is not installed; its copyright file is not copied")
  endif()
endforeach()
