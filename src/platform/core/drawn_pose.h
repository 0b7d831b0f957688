#pragma once
// Where the renderer draws a transform. Usually at its pose; but a body the physics moves in
// steps is drawn between its last two step poses, by the game clock's way into the next step,
// so it moves smoothly however few steps a frame holds (at a tenth of the game speed the
// 0.02 s steps come five times a real second). Game logic, ray casts and the simulation keep
// the stepped pose: only drawing asks for this.
#include <glm/mat4x4.hpp>

namespace rs {

class Transform;

class DrawnPoseSource {
 public:
  // The world-space rigid motion from the transform's pose to where it is drawn, applied on
  // the left of its world matrix and of its subtree's; false when it is drawn where it is.
  virtual bool DrawCorrection(glm::mat4& correction) const = 0;

 protected:
  ~DrawnPoseSource() = default;
};

// The world matrix `t` is drawn with: its own, moved by the correction of the nearest transform
// at or above it that has a source (a body under another body is drawn by its own steps).
glm::mat4 DrawnLocalToWorld(const Transform& t);

}  // namespace rs
