#pragma once
// One linked GLSL program with its uniform locations looked up once by name. Sources are
// written in the subset GLSL 3.30 core shares with GLSL ES 3.00; the version line is added here.
#include "platform/gl/gl.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <unordered_map>

namespace rs::gl {

class Program {
 public:
  Program() = default;
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // False, with a logged error naming the program and the compiler's message, on failure.
  bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
  void Use() const { glUseProgram(_id); }
  // Drops the program's name without deleting it: its context is gone (see GlBackend).
  void Forget() {
    _id = 0;
    _locations.clear();
  }

  GLint Location(const char* uniform);
  void Set(const char* uniform, float v) { glUniform1f(Location(uniform), v); }
  void Set(const char* uniform, int v) { glUniform1i(Location(uniform), v); }
  void Set(const char* uniform, const glm::vec2& v) { glUniform2f(Location(uniform), v.x, v.y); }
  void Set(const char* uniform, const glm::vec3& v) { glUniform3f(Location(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, const glm::vec4& v) { glUniform4f(Location(uniform), v.x, v.y, v.z, v.w); }
  void Set(const char* uniform, const glm::mat4& m) { glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &m[0][0]); }

 private:
  GLuint _id = 0;
  std::unordered_map<std::string, GLint> _locations;
};

}  // namespace rs::gl
