// Which boxes a camera's view may show: everything that reaches into it, nothing wholly outside.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_math.h"
#include "platform/render/frustum.h"

namespace rs {
namespace {

TEST(Frustum, KeepsEveryBoxThatReachesIntoTheViewAndDropsTheRest) {
  // At the origin looking down -z, 90 degrees up and down, square, 1 to 100 units.
  const Frustum frustum(PerspectiveMatrix(90.0f, 1.0f, 1.0f, 100.0f) *
                        glm::lookAt(glm::vec3(0.0f), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)));
  const glm::vec3 unitMin(-0.5f), unitMax(0.5f);
  auto at = [](glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
  };
  // The unit box's x turned up and its y laid along the world's x, 4 long: sheared, it spans 2
  // units each side of its centre across the view's right edge (x 10 at z -10).
  auto sheared = [&](float x) {
    glm::mat4 m = at({x, 0, -10});
    m[0] = glm::vec4(0, 1, 0, 0);
    m[1] = glm::vec4(4, 0, 0, 0);
    return m;
  };
  struct Case {
    const char* what;
    glm::mat4 toWorld;
    bool mayShow;
  };
  for (const Case& c :
       {Case{"in front", at({0, 0, -10}), true}, Case{"behind the eye", at({0, 0, 10}), false},
        Case{"before the near plane", at({0, 0, -0.2f}, glm::vec3(0.5f)), false},
        Case{"across the near plane", at({0, 0, -0.9f}), true}, Case{"beyond the far plane", at({0, 0, -101}), false},
        Case{"off to the right", at({12, 0, -10}), false}, Case{"over the right edge", at({10.4f, 0, -10}), true},
        Case{"below", at({0, -12, -10}), false},
        Case{"its centre outside, scaled to reach in", at({14, 0, -10}, glm::vec3(10.0f)), true},
        Case{"its centre outside, sheared to reach in", sheared(11.5f), true},
        Case{"sheared and wholly outside", sheared(12.6f), false}})
    EXPECT_EQ(frustum.MayShow(c.toWorld, unitMin, unitMax), c.mayShow) << c.what;
}

}  // namespace
}  // namespace rs
