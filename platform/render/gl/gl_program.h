#pragma once
// A linked shader program. Sources are written once in the common subset of GLSL 3.30 core
// and GLSL ES 3.00; the version line and default precision are put in front here.
#include "platform/render/gl/gl_api.h"

#include <string>
#include <unordered_map>

namespace platform::gl {

// "#version 330 core" on desktop OpenGL, "#version 300 es" plus precision on OpenGL ES.
std::string ShaderPrefix();

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Compiles and links; logs the compiler's message and returns false on failure.
  bool Build(const char* name, const char* vertexBody, const char* fragmentBody);
  void Use() const { glUseProgram(_id); }
  GLint Uniform(const char* name);
  GLuint id() const { return _id; }

 private:
  GLuint _id = 0;
  std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace platform::gl
