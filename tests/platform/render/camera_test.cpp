// Camera projections as the game uses them: aim rays through the pointer, on-screen tests by
// viewport x, points behind the view.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/camera_math.h"
#include "platform/render/render_system.h"

namespace rs {
namespace {

// Takes away the part of the offset that runs along the ray and measures what is left, which is
// right only for a direction of length one. With direction (0, 0, -1) and offset (3, 0, -5) the
// dot product is 5, leaving (3, 0, 0) and a distance of 3. Points behind the origin measure the
// same as those ahead, so callers check the side themselves.
float DistanceToRay(const Ray& ray, const glm::vec3& p) {
  const glm::vec3 d = p - ray.origin;
  return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}

struct Pose {
  glm::vec3 position;
  glm::vec3 euler;  // degrees
  // Vertical, in degrees.
  float fov;
};

// Gives each test a fresh world with a render system; the cameras made in it belong to that world.
class CameraTest : public ::testing::Test {
 protected:
  Camera& MakeCamera(const Pose& pose) {
    auto& object = world.CreateObject("Camera");
    object.GetTransform().SetPosition(pose.position);
    object.GetTransform().SetEulerAngles(pose.euler);
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = pose.fov;
    return camera;
  }

  World world;
  // Must stay below `world`, since members are initialised in order of declaration and this one
  // calls into it.
  RenderSystem& render = world.AddSystem<RenderSystem>();
};

TEST_F(CameraTest, ARayThroughTheScreenPointOfAPointPassesBackThroughIt) {
  const Pose poses[] = {{{0, 0, 0}, {0, 0, 0}, 60}, {{3, 2, 10}, {-20, 35, 0}, 40}, {{-5, 8, -3}, {45, -120, 10}, 75}};
  const glm::vec3 points[] = {{0, 0, -10}, {1.5f, -2, -4}, {-3, 4, -30}, {0.2f, 0.1f, -0.5f}};
  for (const Pose& pose : poses) {
    Camera& camera = MakeCamera(pose);
    // The points are in the camera's own space, where -z is forward, so -local.z is the depth
    // expected back.
    for (const glm::vec3& local : points) {
      const glm::vec3 p = camera.GetTransform().TransformPoint(local);
      const glm::vec3 screen = camera.WorldToScreenPoint(p);
      const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
      // The slack grows with depth, as a small error in angle does: 0.03 at 30 units, but never
      // below 0.001.
      EXPECT_LT(DistanceToRay(ray, p), 1e-3f * std::max(1.0f, -local.z));
      EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
      EXPECT_GT(glm::dot(p - ray.origin, ray.direction), 0.0f) << "the point lies ahead on the ray";
      EXPECT_NEAR(screen.z, -local.z, 1e-3f) << "z is the distance in front of the camera";
    }
  }
}

TEST_F(CameraTest, ViewportRunsFromZeroAtTheLeftAndBottomEdgesToOneAtTheRightAndTop) {
  Camera& camera = MakeCamera({{0, 0, 0}, {0, 0, 0}, 60});
  const float d = 10.0f;
  const float halfHeight = d * std::tan(glm::radians(30.0f));
  // Relies on the world's screen starting out as 1080 by 1920. At distance 10 the half height is
  // about 5.77 and the half width about 3.25.
  const float halfWidth = halfHeight * 1080.0f / 1920.0f;
  struct Case {
    glm::vec3 point;
    glm::vec2 viewport;
  } cases[] = {{{-halfWidth, 0, -d}, {0, 0.5f}},  {{halfWidth, 0, -d}, {1, 0.5f}},
               {{0, -halfHeight, -d}, {0.5f, 0}}, {{0, halfHeight, -d}, {0.5f, 1}},
               {{0, 0, -d}, {0.5f, 0.5f}},        {{-2 * halfWidth, 0, -d}, {-0.5f, 0.5f}}};
  for (const Case& c : cases) {
    const glm::vec3 v = camera.WorldToViewportPoint(c.point);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
  }
  const glm::vec3 corner = camera.WorldToScreenPoint({halfWidth, halfHeight, -d});
  EXPECT_NEAR(corner.x, 1080.0f, 0.05f);
  EXPECT_NEAR(corner.y, 1920.0f, 0.05f);
}

TEST_F(CameraTest, APointBehindTheCameraHasNegativeDepth) {
  Camera& camera = MakeCamera({{0, 1, 5}, {0, 90, 0}, 60});  // looks along -x
  EXPECT_GT(camera.WorldToViewportPoint({-10, 1, 5}).z, 0.0f);
  // The camera stands at x 5 on no axis but z, so this point is 10 units straight behind it, and
  // the depth keeps its sign.
  EXPECT_NEAR(camera.WorldToViewportPoint({10, 1, 5}).z, -10.0f, 1e-3f);
  EXPECT_LT(camera.WorldToScreenPoint({3, 0, 4}).z, 0.0f);
}

TEST_F(CameraTest, ATargetTextureSetsTheSizeAndReleasingItEmptiesTheTarget) {
  Camera& camera = MakeCamera({{0, 0, 0}, {0, 0, 0}, 60});
  world.GetScreen() = {720, 1280, 1.0f};
  EXPECT_EQ(camera.PixelWidth(), 720);
  auto texture = std::make_unique<RenderTexture>(256, 128);
  // The camera gets a plain pointer; the test keeps ownership.
  camera.SetTargetTexture(texture.get());
  EXPECT_EQ(camera.PixelWidth(), 256);
  EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
  // A point straight ahead lands at half the texture's 256 pixels, not half the screen's 720.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 0, -5}).x, 128.0f, 1e-3f);
  texture->Release();
  EXPECT_EQ(camera.TargetTexture(), nullptr);
  EXPECT_FALSE(camera.DrawsToScreen()) << "a released target draws nowhere rather than on the screen";
  // A null TargetTexture() alone does not mean the screen, as the release above shows; setting
  // null explicitly is what brings the camera back to it.
  camera.SetTargetTexture(nullptr);
  EXPECT_TRUE(camera.DrawsToScreen());
}

// A point at the side of a 9:16 view stays at the side on every phone: narrower screens open
// the view vertically, wider ones keep the vertical field of view.
TEST(CameraFit, NarrowScreensKeepTheWidthOfTheNarrowestAspect) {
  struct Case {
    float aspect;
    // 0 marks a screen where the view must open beyond 60 degrees, checked by its width instead of
    // an exact angle.
    float fov;
  };
  const float designHalfWidth = std::tan(glm::radians(30.0f)) * 9.0f / 16.0f;
  for (const Case c :
       {Case{9.0f / 21.0f, 0.0f}, Case{9.0f / 19.5f, 0.0f}, Case{9.0f / 16.0f, 60.0f}, Case{3.0f / 4.0f, 60.0f}}) {
    const float fov = FitWidthFieldOfView(60.0f, c.aspect, 9.0f / 16.0f);
    if (c.fov > 0.0f) {
      EXPECT_FLOAT_EQ(fov, c.fov) << c.aspect;
    } else {
      EXPECT_GT(fov, 60.0f) << c.aspect;
      // Half the width seen at distance 1 must match the design's, about 0.325. At 9:21 the half
      // angle's tangent becomes 0.325 / 0.429, or 0.758, a field of view of about 74 degrees.
      EXPECT_NEAR(std::tan(glm::radians(fov) * 0.5f) * c.aspect, designHalfWidth, 1e-5f) << c.aspect;
    }
  }
  // An aspect of 0.4 is narrower than 9:16 and would widen the view if the fitting were on.
  EXPECT_FLOAT_EQ(FitWidthFieldOfView(60.0f, 0.4f, 0.0f), 60.0f) << "0: the field of view as set";
}

}  // namespace
}  // namespace rs
