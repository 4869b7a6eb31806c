/*
 * Compiles and links a pair of shader bodies in two halves, so several programs can be handed to
 * the driver before any result is waited for. Start puts the version prefix in front of each body,
 * queues both compiles and the link, and keeps the ids; Finish asks for the statuses, drops the
 * shaders and leaves a non-zero program id on success alone. Uniform lookups are cached by name
 * and belong after that.
 */
#include "platform/render/gl/gl_program.h"

#include <vector>

#include "platform/log.h"

namespace platform::gl {

namespace {
GLuint StartCompile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  return shader;
}

// Asking for the status waits for the compile; a failure logs the compiler's message.
bool Compiled(GLuint shader, GLenum stage, const std::string& name) {
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so the text added to the message below is terminated even when the
    // driver has no log.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " did not compile: " + log.data());
    return false;
  }
  return true;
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
  Start(name, vertexBody, fragmentBody);
  return Finish();
}

void Program::Start(const char* name, const char* vertexBody, const char* fragmentBody) {
  std::string prefix = ShaderPrefix();
  _name = name;
  _vertex = StartCompile(GL_VERTEX_SHADER, prefix + vertexBody);
  _fragment = StartCompile(GL_FRAGMENT_SHADER, prefix + fragmentBody);
  _id = glCreateProgram();
  glAttachShader(_id, _vertex);
  glAttachShader(_id, _fragment);
  glLinkProgram(_id);
}

bool Program::Finish() {
  // A non-zero vertex shader marks a build still waiting; without one, this repeats the earlier
  // outcome, or gives false if nothing was started.
  if (!_vertex) return _id != 0;
  bool compiled = Compiled(_vertex, GL_VERTEX_SHADER, _name);
  // The call stands left of && so the fragment shader's errors are logged even when the vertex
  // shader failed.
  compiled = Compiled(_fragment, GL_FRAGMENT_SHADER, _name) && compiled;
  glDeleteShader(_vertex);
  glDeleteShader(_fragment);
  _vertex = _fragment = 0;
  GLint linked = 0;
  // After a failed compile the link is not asked about: linked stays 0, the program is deleted
  // below, and no second message is logged.
  if (compiled) glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (compiled && !linked) {
    char log[2048] = {0};
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    Log::Error("Shader " + _name + " did not link: " + log);
  }
  if (!linked) {
    glDeleteProgram(_id);
    _id = 0;
  }
  return linked != 0;
}

GLint Program::Uniform(const char* name) {
  auto it = _uniforms.find(name);
  if (it != _uniforms.end()) return it->second;
  GLint location = glGetUniformLocation(_id, name);
  // A name the program lacks is stored as -1 like any other location, and glUniform calls ignore
  // -1.
  _uniforms.emplace(name, location);
  return location;
}

}  // namespace platform::gl
