# The browser build: the game alone (no tests, benchmarks or debug panels), WebGL 2 through
# emscripten's html5 API in place of SDL, the assets and the font in a preloaded data file.
# This clang still keeps coroutines under std::experimental and warns on every one.
# and warns on a same-named non-virtual helper, which the desktop compiler accepts.
list(APPEND KITBASH_WARNINGS -Wno-deprecated-experimental-coroutine -Wno-overloaded-virtual)

set(KITBASH_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "TrueType font packed into the page's data")
if(NOT EXISTS ${KITBASH_FONT})
  message(FATAL_ERROR "No font at ${KITBASH_FONT}: install fonts-dejavu-core or pass -DKITBASH_FONT=PATH")
endif()

# Only the header-only libraries the game needs: the host's whole include folder would bring
# its C library's headers in front of emscripten's.
set(KITBASH_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
foreach(header_dir glm nlohmann stb)
  if(NOT EXISTS /usr/include/${header_dir})
    message(FATAL_ERROR "/usr/include/${header_dir} is missing: run scripts/web-deps")
  endif()
  file(MAKE_DIRECTORY ${KITBASH_WEB_INCLUDE})
  file(CREATE_LINK /usr/include/${header_dir} ${KITBASH_WEB_INCLUDE}/${header_dir} SYMBOLIC)
endforeach()

kitbash_layer_sources(KITBASH_SOURCES)
# The desktop window, sound device and debug GUI sit on libraries the page does not have.
list(FILTER KITBASH_SOURCES EXCLUDE REGEX "/platform/(window|library_logs|ui/immediate_gui)\\.cpp$|/tools/tap_curve\\.cpp$")

add_executable(kitbash ${KITBASH_SOURCES} ${CMAKE_SOURCE_DIR}/app/web_main.cpp)
target_include_directories(kitbash PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(kitbash SYSTEM PRIVATE ${KITBASH_WEB_INCLUDE})
target_compile_options(kitbash PRIVATE ${KITBASH_WARNINGS} -fexceptions)
target_compile_definitions(kitbash PRIVATE KITBASH_WEB KITBASH_ASSETS_DIR="/assets" KITBASH_VERSION="${PROJECT_VERSION}"
  GLM_ENABLE_EXPERIMENTAL)
kitbash_precompile(kitbash)
set_target_properties(kitbash PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_link_options(kitbash PRIVATE
  -fexceptions
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0  # the packaged minifier is broken, and the page is tiny
  # SHELL: keeps each pair together; CMake would merge the repeated flags.
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/page_start.js"
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/platform/web/shell.html"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${KITBASH_FONT}@${KITBASH_FONT}")
# Batches: a dozen sources compiled as one build about three times faster on two cores (each
# header is read and its templates made once a batch). Sources with file-local names that
# clash with another's compile alone; scripts/web falls back to no batches when one fails.
option(KITBASH_WEB_BATCHES "Compile the browser build's sources a dozen at a time" ON)
set_target_properties(kitbash PROPERTIES UNITY_BUILD ${KITBASH_WEB_BATCHES} UNITY_BUILD_BATCH_SIZE 12)
if(KITBASH_WEB_BATCHES)
  # One file's local name shadowing another's is no fault: the desktop build checks each file.
  target_compile_options(kitbash PRIVATE -Wno-shadow)
endif()
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/content/touch_feedback.cpp
  ${CMAKE_SOURCE_DIR}/content/heroes/heroes_scene.cpp
  ${CMAKE_SOURCE_DIR}/platform/render/ui_draw_list.cpp
  PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
set_property(TARGET kitbash APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/platform/web/page_start.js ${CMAKE_SOURCE_DIR}/platform/web/shell.html)
# Third-party code: its warnings are not ours to fix.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/stb_parts.cpp PROPERTIES COMPILE_OPTIONS -w)
# The page's window presents nothing itself: the desktop's frame fence and focus stay unused;
# inline scripts read their arguments as $0, $1.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/window_web.cpp PROPERTIES COMPILE_OPTIONS "-Wno-unused-private-field;-Wno-dollar-in-identifier-extension")
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/audio_web.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
