/*
 * Checks that a Transform's matrices stay in step with its ancestors. Each case builds a fresh
 * chain of grandparent, parent and child with a separate root beside it, reads the inverses once,
 * makes one change, and compares the matrices with values worked out by glm. It ends by placing
 * the child in world space and reading the pose back, which has to pass through the changed
 * ancestors.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"

namespace rs::test {
namespace {

// glm stores matrices by column, so the first index is the column. The tolerance absorbs float
// rounding in the products and inverses.
void ExpectNear(const glm::mat4& a, const glm::mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

// Builds the local matrix from the three local parts alone, as a reference that owes nothing to
// LocalToWorld. Read from the right: scale first, then turn, then move.
glm::mat4 Trs(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
         glm::scale(glm::mat4(1.0f), t.LocalScale());
}

// Each change above a transform, made after its inverse was read once, must reach the inverse.
TEST(Transform, TheWorldToLocalInverseFollowsEveryChangeAbove) {
  struct Case {
    const char* name;
    // Each case changes one of the three and leaves the child's own local values alone, so any
    // difference in the child comes from above.
    std::function<void(Transform& grandparent, Transform& parent, Transform& other)> change;
  };
  const Case cases[] = {
      {"parent moved",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalPosition({4, -1, 2});
       }},
      {"parent turned",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalEulerAngles({10, 70, -30});
       }},
      {"parent scaled",
       [](Transform&, Transform& p, Transform&) {
         p.SetLocalScale({2, 0.5f, 3});
       }},
      {"grandparent moved",
       [](Transform& g, Transform&, Transform&) {
         g.SetPosition({-3, 5, 7});
       }},
      {"grandparent turned",
       [](Transform& g, Transform&, Transform&) {
         g.SetRotation(QuatFromEuler({0, 0, 90}));
       }},
      {"parent placed in the world",
       [](Transform&, Transform& p, Transform&) {
         p.SetPositionAndRotation({1, 2, 3}, QuatFromEuler({45, 0, 0}));
       }},
      {"parent moved under another", [](Transform&, Transform& p, Transform& o) { p.SetParent(&o, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Transform& grandparent = world.CreateObject("grandparent").GetTransform();
    Transform& parent = world.CreateObject("parent", &grandparent).GetTransform();
    Transform& other = world.CreateObject("other").GetTransform();
    Transform& child = world.CreateObject("child", &parent).GetTransform();
    grandparent.SetLocalPosition({1, 0, 0});
    parent.SetLocalEulerAngles({0, 30, 0});
    other.SetLocalPosition({0, 9, 0});
    child.SetLocalPosition({0, 1, -2});
    (void)parent.WorldToLocal();
    (void)child.WorldToLocal();

    c.change(grandparent, parent, other);

    // Checked first, because the two inverse checks below take LocalToWorld as their reference; a
    // stale matrix there could otherwise agree with a stale inverse.
    ExpectNear(child.LocalToWorld(), parent.LocalToWorld() * Trs(child));
    ExpectNear(parent.WorldToLocal(), glm::inverse(parent.LocalToWorld()));
    ExpectNear(child.WorldToLocal(), glm::inverse(child.LocalToWorld()));
    // A child placed in the world lands where it was put.
    child.SetPositionAndRotation({5, 6, 7}, QuatFromEuler({0, 90, 0}));
    const glm::vec3 at = child.Position();
    EXPECT_NEAR(glm::distance(at, glm::vec3(5, 6, 7)), 0.0f, 1e-4f);
    // A quaternion and its negation are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(child.Rotation(), QuatFromEuler({0, 90, 0}))), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace rs::test
