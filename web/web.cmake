# The game for a browser's page (hopland.js + hopland.wasm, with the page's
# own script) and the headless runner for node (hopland-node.js), from the
# same sources, against the libraries scripts/web/build-libraries.sh built
# into HOPLAND_WEB_LIBS.
set(HOPLAND_WEB_LIBS "" CACHE PATH "prefix of the libraries built for the browser")
set(ENV{PKG_CONFIG_LIBDIR} "${HOPLAND_WEB_LIBS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)

# The game catches exceptions (bad rooms, saves, scripts), so they are on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The same libraries as the native build, one per layer and subsystem, each
# seeing only its own headers and those of what it builds on (src/CMakeLists.txt):
# an include that breaks the layers fails here too. The page finds its data
# where it was preloaded; node is given --data-dir.
set(HOPLAND_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
set(HOPLAND_DATA_DIR "/data")
set(HOPLAND_STB_INCLUDE "${HOPLAND_WEB_LIBS}/include/stb")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${HOPLAND_WEB_LIBS}/include")
add_subdirectory("${CMAKE_SOURCE_DIR}/src" "${CMAKE_BINARY_DIR}/src")

# SDL's audio asks for these library functions, and CMake would double the
# '$' of their names on a command line: they go in a response file.
set(web_link_rsp "${CMAKE_BINARY_DIR}/web_link.rsp")
file(WRITE "${web_link_rsp}"
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=['$autoResumeAudioContext','$dynCall']\n")

set(web_common_link -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    "@${web_link_rsp}")

add_executable(hopland_page "${CMAKE_SOURCE_DIR}/src/app/main.cpp")
# Static libraries bring the libraries they use themselves (pkg-config --static).
set(web_libs hopland_app ${SDL2_STATIC_LIBRARIES} ${VORBISFILE_STATIC_LIBRARIES})
target_link_directories(hopland_app PUBLIC "${HOPLAND_WEB_LIBS}/lib")
target_link_libraries(hopland_page PRIVATE ${web_libs})
set_target_properties(hopland_page PROPERTIES OUTPUT_NAME hopland RUNTIME_OUTPUT_DIRECTORY
                      "${CMAKE_BINARY_DIR}/page")
target_link_options(hopland_page PRIVATE ${web_common_link} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  -lidbfs.js "--pre-js=${CMAKE_SOURCE_DIR}/web/page_glue.js" -sEXPORTED_RUNTIME_METHODS=['ccall','FS'])
set_property(TARGET hopland_page APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/page_glue.js")

add_executable(hopland_node "${CMAKE_SOURCE_DIR}/src/app/main.cpp")
target_link_libraries(hopland_node PRIVATE ${web_libs})
set_target_properties(hopland_node PROPERTIES OUTPUT_NAME hopland-node RUNTIME_OUTPUT_DIRECTORY
                      "${CMAKE_BINARY_DIR}")
# The real file system, and the exit status of main as the process's.
target_link_options(hopland_node PRIVATE ${web_common_link} -sENVIRONMENT=node -sNODERAWFS=1
  -sEXIT_RUNTIME=1)
