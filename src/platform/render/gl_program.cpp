#include "platform/render/gl_program.h"

#include <string>

#include "platform/log/log.h"

namespace rs::gl {

namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[] = {kShaderVersion, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char message[2048] = {};
  glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
  log::Error("The {} shader of '{}' does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name,
             message);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

Program::~Program() {
  if (_id) glDeleteProgram(_id);
}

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
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char message[2048] = {};
  glGetProgramInfoLog(_id, sizeof(message), nullptr, message);
  log::Error("The shader program '{}' does not link: {}", name, message);
  glDeleteProgram(_id);
  _id = 0;
  return false;
}

GLint Program::Location(const char* uniform) {
  auto it = _locations.find(uniform);
  if (it != _locations.end()) return it->second;
  const GLint location = glGetUniformLocation(_id, uniform);
  _locations.emplace(uniform, location);
  return location;
}

}  // namespace rs::gl
