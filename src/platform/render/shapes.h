#pragma once
// Procedural low-poly meshes, centred on the origin, y up. Flat faces get flat normals; curved
// surfaces get smooth ones so the toon ramp reads as a soft band.
#include "platform/render/mesh.h"

namespace rs::shapes {

MeshPtr Box(const glm::vec3& size = glm::vec3(1.0f));
MeshPtr Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
// `height` is the whole length along y, caps included (at least 2 x radius).
MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int capRings = 4);
MeshPtr Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
// Base at y = -height / 2, tip at +height / 2.
MeshPtr Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
// A quad in the xz plane facing +y.
MeshPtr Plane(float width = 1.0f, float depth = 1.0f);

// The unit shapes above with their default arguments, built once and shared, so renderers that
// scale them through their transforms can be drawn in one instanced batch.
enum class Primitive { Box, Sphere, Capsule, Cylinder, Cone, Plane };
const MeshPtr& Unit(Primitive primitive);

}  // namespace rs::shapes
