// Procedural meshes are closed low-poly solids whose faces and normals point outwards.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/shapes.h"

namespace rs {
namespace {

struct ShapeCase {
  const char* name;
  MeshPtr mesh;
  glm::vec3 extent;  // half size of the bounds
};

TEST(Shapes, FacesWindOutwardsWithUnitNormalsAndTheBoundsMatchTheSize) {
  const ShapeCase cases[] = {
      {"box", shapes::Box({2, 1, 4}), {1, 0.5f, 2}},
      {"sphere", shapes::Sphere(0.5f), {0.5f, 0.5f, 0.5f}},
      {"capsule", shapes::Capsule(0.25f, 2.0f), {0.25f, 1, 0.25f}},
      {"cylinder", shapes::Cylinder(0.5f, 3.0f), {0.5f, 1.5f, 0.5f}},
      {"cone", shapes::Cone(1.0f, 2.0f), {1, 1, 1}},
      {"plane", shapes::Plane(4, 2), {2, 0, 1}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Mesh& mesh = *c.mesh;
    ASSERT_FALSE(mesh.Indices().empty());
    ASSERT_EQ(mesh.Indices().size() % 3, 0u);
    EXPECT_NEAR(mesh.BoundsMax().x, c.extent.x, 1e-4f);
    EXPECT_NEAR(mesh.BoundsMax().y, c.extent.y, 1e-4f);
    EXPECT_NEAR(mesh.BoundsMax().z, c.extent.z, 1e-2f);  // round shapes reach z at a vertex column
    EXPECT_NEAR(mesh.BoundsMin().y, -c.extent.y, 1e-4f);
    for (const MeshVertex& v : mesh.Vertices()) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
      const MeshVertex& a = mesh.Vertices()[mesh.Indices()[i]];
      const MeshVertex& b = mesh.Vertices()[mesh.Indices()[i + 1]];
      const MeshVertex& d = mesh.Vertices()[mesh.Indices()[i + 2]];
      const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
      ASSERT_GT(glm::length(face), 0.0f) << "no degenerate triangles, triangle " << i / 3;
      // Counter-clockwise seen from outside: the winding agrees with the normals...
      ASSERT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0.0f) << "triangle " << i / 3;
      // ...and for these convex solids the normals point away from the centre.
      const glm::vec3 centre = (a.position + b.position + d.position) / 3.0f;
      if (std::string(c.name) != "plane") {
        ASSERT_GT(glm::dot(centre, a.normal), 0.0f) << "triangle " << i / 3;
      }
    }
  }
}

TEST(Shapes, UnitShapesAreBuiltOnceAndShared) {
  EXPECT_EQ(shapes::Unit(shapes::Primitive::Box).get(), shapes::Unit(shapes::Primitive::Box).get());
  EXPECT_NE(shapes::Unit(shapes::Primitive::Box)->Id(), shapes::Unit(shapes::Primitive::Cone)->Id());
}

}  // namespace
}  // namespace rs
