# What the desktop and the browser build share: the warnings, the game's sources by layer and
# the library headers every unit precompiles.

set(KITBASH_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor)
if(KITBASH_WERROR)
  list(APPEND KITBASH_WARNINGS -Werror)
endif()

# The folders are the layers, lowest first; each one's sources are globbed.
set(KITBASH_LAYERS platform framework model services battle ui flow content samples tools)
function(kitbash_layer_sources out_var)
  set(sources)
  foreach(layer ${KITBASH_LAYERS})
    file(GLOB_RECURSE layer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${layer}/*.cpp)
    list(APPEND sources ${layer_sources})
  endforeach()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# GLM and the standard library's containers are parsed once per target instead of once per unit:
# they are most of what a unit of ours reads. Only library headers go in, so touching one of ours
# never rebuilds them. -DKITBASH_PCH=OFF shows a unit that forgot one of its own includes.
option(KITBASH_PCH "Precompile the library headers every unit reads" ON)
set(KITBASH_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <span>
  <string> <string_view> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Precompiles KITBASH_PCH_HEADERS, and the extra headers given, for `target`.
function(kitbash_precompile target)
  if(KITBASH_PCH)
    target_precompile_headers(${target} PRIVATE ${KITBASH_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# GCC 12 leaves the standard library's own warning pragmas out of a precompiled header, so its
# string code then warns falsely at -O2 in C++20: silence what those pragmas silence.
if(KITBASH_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND KITBASH_WARNINGS -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# ccache compiles units that use a precompiled header itself unless told that the header's
# macros and build time do not matter to the result.
if(KITBASH_PCH AND CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
