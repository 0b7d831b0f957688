#pragma once
// The OpenGL functions: on the desktop OpenGL 3.3 core through libepoxy's loader; in the
// browser WebGL 2, which is OpenGL ES 3.0. The renderer uses only what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace rs::gl {

// The first line of every shader, and the version Dear ImGui's shaders are given.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderVersion = "#version 300 es\n";
#else
inline constexpr const char* kShaderVersion = "#version 330 core\n";
#endif

}  // namespace rs::gl
