# The browser build: the game alone (no tests, benchmarks or debug panels), WebGL 2 through
# emscripten's html5 API in place of SDL, the assets and the font in a preloaded data file.
# This clang still keeps coroutines under std::experimental and warns on every one.
# and warns on a same-named non-virtual helper, which the desktop compiler accepts.
list(APPEND KITBASH_WARNINGS -Wno-deprecated-experimental-coroutine -Wno-overloaded-virtual)

set(KITBASH_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "TrueType font packed into the page's data")
if(NOT EXISTS ${KITBASH_FONT})
  message(FATAL_ERROR "No font at ${KITBASH_FONT}: install fonts-dejavu-core or pass -DKITBASH_FONT=PATH")
endif()
# The page carries only the glyphs the game's texts use: a fiftieth of the whole font.
set(KITBASH_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with Debian's fontTools")
execute_process(COMMAND ${KITBASH_PYTHON} -c "import fontTools" RESULT_VARIABLE no_font_tools OUTPUT_QUIET ERROR_QUIET)
if(no_font_tools)
  message(FATAL_ERROR "${KITBASH_PYTHON} cannot import fontTools: run scripts/deps --web (python3-fonttools)")
endif()
set(KITBASH_TEXT_ROOTS app content flow ui battle services model framework platform samples tools assets)
set(text_sources)
foreach(root ${KITBASH_TEXT_ROOTS})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*.cpp ${CMAKE_SOURCE_DIR}/${root}/*.h
       ${CMAKE_SOURCE_DIR}/${root}/*.json ${CMAKE_SOURCE_DIR}/${root}/*.txt)
  list(APPEND text_sources ${found})
endforeach()
set(KITBASH_PAGE_FONT ${CMAKE_BINARY_DIR}/font/page_font.ttf)
add_custom_command(OUTPUT ${KITBASH_PAGE_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font
  COMMAND ${KITBASH_PYTHON} ${CMAKE_SOURCE_DIR}/platform/web/font_subset.py ${KITBASH_FONT} ${KITBASH_PAGE_FONT}
          ${KITBASH_TEXT_ROOTS}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  DEPENDS ${KITBASH_FONT} ${CMAKE_SOURCE_DIR}/platform/web/font_subset.py ${text_sources}
  VERBATIM)
add_custom_target(kitbash_page_font DEPENDS ${KITBASH_PAGE_FONT})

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
# The browser's own exceptions: 6% less code than emscripten's JavaScript ones, every call that may
# throw no longer a trip through a JavaScript wrapper (browsers since 2022).
target_compile_options(kitbash PRIVATE ${KITBASH_WARNINGS} -fwasm-exceptions)
target_compile_definitions(kitbash PRIVATE KITBASH_WEB KITBASH_ASSETS_DIR="/assets" KITBASH_VERSION="${PROJECT_VERSION}"
  GLM_ENABLE_EXPERIMENTAL)
kitbash_precompile(kitbash)
# The engine's script, code and data; the page around them is made by platform/web/pack.mjs.
set_target_properties(kitbash PROPERTIES OUTPUT_NAME index SUFFIX ".js")
add_dependencies(kitbash kitbash_page_font)
target_link_options(kitbash PRIVATE
  -fwasm-exceptions
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  # SHELL: keeps each pair together; CMake would merge the repeated flags.
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/page_start.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/page_sound.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${KITBASH_PAGE_FONT}@${KITBASH_FONT}")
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
set_property(TARGET kitbash APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page_start.js
  ${CMAKE_SOURCE_DIR}/platform/web/page_sound.js ${KITBASH_PAGE_FONT})

# The site: the page with its loader, the service worker, the manifest and icons, each file
# beside its .gz and .br, in site/.
find_program(KITBASH_NODE NAMES node nodejs REQUIRED)
set(page_parts shell.html page_load.js service_worker.js pack.mjs)
list(TRANSFORM page_parts PREPEND ${CMAKE_SOURCE_DIR}/platform/web/)
file(GLOB page_icons CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/icons/*.png)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
  COMMAND ${KITBASH_NODE} ${CMAKE_SOURCE_DIR}/platform/web/pack.mjs ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/site
          ${PROJECT_VERSION}
  DEPENDS kitbash ${page_parts} ${page_icons}
  VERBATIM)
add_custom_target(kitbash_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
# Third-party code: its warnings are not ours to fix.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/stb_parts.cpp PROPERTIES COMPILE_OPTIONS -w)
# The page's window presents nothing itself: the desktop's frame fence and focus stay unused;
# inline scripts read their arguments as $0, $1.
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/window_web.cpp PROPERTIES COMPILE_OPTIONS "-Wno-unused-private-field;-Wno-dollar-in-identifier-extension")
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/web/audio_web.cpp PROPERTIES COMPILE_OPTIONS -Wno-dollar-in-identifier-extension)
