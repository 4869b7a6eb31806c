#include "platform/render/gl/gl_program.h"

#include <vector>

#include "platform/log.h"

namespace platform::gl {

namespace {
GLuint Compile(GLenum stage, const std::string& source, const char* name) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error(std::string("Shader ") + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " did not compile: " + log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}
}  // namespace

std::string ShaderPrefix() {
  if (DesktopGl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

Program::~Program() {
  if (_id) glDeleteProgram(_id);
}

bool Program::Build(const char* name, const char* vertexBody, const char* fragmentBody) {
  std::string prefix = ShaderPrefix();
  GLuint vs = Compile(GL_VERTEX_SHADER, prefix + vertexBody, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, prefix + fragmentBody, name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vs);
  glAttachShader(_id, fs);
  glLinkProgram(_id);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    Log::Error(std::string("Shader ") + name + " did not link: " + log);
    glDeleteProgram(_id);
    _id = 0;
    return false;
  }
  return true;
}

GLint Program::Uniform(const char* name) {
  auto it = _uniforms.find(name);
  if (it != _uniforms.end()) return it->second;
  GLint location = glGetUniformLocation(_id, name);
  _uniforms.emplace(name, location);
  return location;
}

}  // namespace platform::gl
