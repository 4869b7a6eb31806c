#pragma once
// The OpenGL functions the renderer calls: libepoxy's loader on the desktop, the browser's
// WebGL 2 (OpenGL ES 3.0) directly in the web build.
#ifdef KITBASH_WEB
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace platform::gl {

inline bool DesktopGl() {
#ifdef KITBASH_WEB
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace platform::gl
