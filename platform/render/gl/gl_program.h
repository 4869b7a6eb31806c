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
  // The same in two halves: Start hands the sources to the driver and returns at once (the
  // driver may compile meanwhile); Finish waits for it and tells how it went, as Build does.
  void Start(const char* name, const char* vertexBody, const char* fragmentBody);
  bool Finish();
  void Use() const { glUseProgram(_id); }
  GLint Uniform(const char* name);
  GLuint id() const { return _id; }

 private:
  GLuint _id = 0;
  GLuint _vertex = 0, _fragment = 0;  // started and not yet finished
  std::string _name;
  std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace platform::gl
