#pragma once
// The GLSL sources of the OpenGL backend (no version line; gl::Program adds it).
namespace rs::gl::shaders {

extern const char* const kMeshVertex;
extern const char* const kToonFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace rs::gl::shaders
