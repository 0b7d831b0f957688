/*
 * Compiles a vertex and a fragment shader, links them into a program and looks up its uniforms by
 * name. Compile and link errors are logged with the driver's message, and Build then returns false
 * with no program kept.
 */
#include "platform/render/gl_program.h"

#include <optional>
#include <string>

#include "platform/log/log.h"

namespace rs::gl {

namespace {

// Nothing when `status` of the shader or program `id` is set, else its info log; `get` and
// `getLog` are the shader's or the program's queries.
template <typename Get, typename GetLog>
std::optional<std::string> Failure(GLuint id, GLenum status, Get get, GetLog getLog) {
  GLint ok = GL_FALSE;
  get(id, status, &ok);
  if (ok) return std::nullopt;
  char message[2048] = {};
  getLog(id, sizeof(message), nullptr, message);
  return std::string(message);
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version line before anything else, so it goes in as the first part.
  const char* parts[] = {kShaderVersion, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  const std::optional<std::string> failure = Failure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  if (!failure) return shader;
  log::Error("The {} shader of '{}' does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name,
             *failure);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Program::~Program() {
  if (_id) glDeleteProgram(_id);
}

// Expects to hold no program yet, as _id is overwritten. Both stages compile before either is
// checked, so one run logs the errors of both.
bool Program::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  _id = glCreateProgram();
  glAttachShader(_id, vs);
  glAttachShader(_id, fs);
  glLinkProgram(_id);
  // Attached shaders are only marked here; the driver frees them with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  const std::optional<std::string> failure = Failure(_id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
  if (!failure) return true;
  log::Error("The shader program '{}' does not link: {}", name, *failure);
  glDeleteProgram(_id);
  _id = 0;
  return false;
}

// Caches a missing uniform's -1 too, which glUniform calls ignore. Locations hold only for the
// program they were asked from.
GLint Program::Location(const char* uniform) {
  auto it = _locations.find(uniform);
  if (it != _locations.end()) return it->second;
  const GLint location = glGetUniformLocation(_id, uniform);
  _locations.emplace(uniform, location);
  return location;
}

}  // namespace rs::gl
