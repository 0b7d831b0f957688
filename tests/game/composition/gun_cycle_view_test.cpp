// The gun in hand while it reloads or pumps, seen through the gun's own camera on a portrait
// phone: the motion keeps the model where it was when the cycle began, out of the middle third
// of the screen, whichever way the last shot turned it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/composition/shipped_game.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/animation/animator.h"
#include "platform/files/files.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMiddleThirdRight = 2.0f / 3.0f;
constexpr float kLeeway = 0.03f;  // of the screen's width

constexpr const char* kLevel = R"({
  "environment": {"floor": {"center": [0, 0, -20], "size": [20, 60], "color": "#808080"}},
  "spawn": {"position": [0, 0, 0], "yaw": 0},
  "stages": [{"kind": "fight", "moves": [{"type": "MoveToPoint", "point": [0, 0, -1], "yaw": 0, "speed": 8}],
              "enemies": [{"template": "Dummy", "position": [0, 0, -30], "yaw": 180}]}]
})";

// The left edge, 0..1 of the screen's width, of every vertex of the shown gun in front of the camera.
float GunLeftEdge(const rs::SceneObject& gun, const rs::Camera& camera) {
  float left = 1.0f;
  std::vector<rs::MeshRenderer*> renderers;
  gun.GetComponentsInChildren<rs::MeshRenderer>(renderers);
  for (const rs::MeshRenderer* renderer : renderers) {
    if (!renderer->Object().ActiveInHierarchy() || !renderer->model) continue;
    const glm::mat4 toWorld = renderer->GetTransform().LocalToWorld();
    for (const rs::ModelPart& part : renderer->model->parts)
      for (const rs::MeshVertex& vertex : part.mesh->Vertices()) {
        const glm::vec3 at =
            camera.WorldToViewportPoint(glm::vec3(toWorld * part.local * glm::vec4(vertex.position, 1.0f)));
        if (at.z >= camera.nearClipPlane) left = std::min(left, at.x);
      }
  }
  return left;
}

struct GunView : ::testing::Test, test::ShippedGame {
  void SetUp() override {
    world.GetScreen().width = 540;
    world.GetScreen().height = 960;
    world.Templates().Register("Dummy", [](rs::World& w, rs::Transform* parent) -> rs::SceneObject& {
      return w.CreateObject("Dummy", parent);
    });
  }
};

TEST_F(GunView, AReloadOrPumpNeverSwingsTheGunIntoTheMiddleThird) {
  struct Case {
    int weapon;
    int parts;  // every part type at this level; 3 is the longest muzzle and the biggest magazine
  };
  const Case cases[] = {{0, 0}, {0, 3}, {1, 0}, {1, 3}, {2, 0}, {2, 3}};
  for (const Case& c : cases) {
    for (const float aimX : {-6.0f, 0.0f, 6.0f}) {  // metres beside the line of sight, 20 m ahead
      SCOPED_TRACE(::testing::Message() << "weapon " << c.weapon << ", parts " << c.parts << ", aim " << aimX);
      assets.gameData.currentWeapon = c.weapon;
      assets.gameData.activatedWeaponParts = {-1, c.parts, c.parts, c.parts, c.parts};
      ASSERT_TRUE(assets.gameData.Save());
      ASSERT_NO_FATAL_FAILURE(Load(kLevel));
      for (int i = 0; i < 30; ++i) world.Frame(kFrame);
      auto* hand = world.FindComponent<PlayerGunController>();
      ASSERT_NE(hand, nullptr);
      const rs::SceneObject* eye = world.FindObject("WeaponCamera");
      ASSERT_NE(eye, nullptr);
      const rs::Camera* camera = eye->GetComponent<rs::Camera>();
      WeaponRoot* weapon = hand->currentWeapon.Get();
      const rs::anim::Animator* animator = weapon->gunAnimator.Get();
      ASSERT_NE(animator, nullptr);
      const glm::vec3 aim = camera->EyePosition() + glm::vec3(aimX, 0.0f, -20.0f);

      // Shoots whenever the gun is ready, through two reloads; the pose a cycle starts from is
      // the one the last shot turned the gun to.
      int reloads = 0, cycles = 0;
      float startLeft = 1.0f, cycleLeft = 1.0f;
      bool wasCycling = false, wasReloading = false;
      for (int frame = 0; frame < 60 * 20 && reloads < 2; ++frame) {
        if (!weapon->isReloading()) hand->OnTapDown(aim);
        world.Frame(kFrame);
        const bool cycling = animator->IsEnabled();
        if (cycling) {
          const float left = GunLeftEdge(*hand->currentWeaponRoot(), *camera);
          if (!wasCycling) startLeft = left;
          cycleLeft = std::min(cycleLeft, left);
        } else if (wasCycling) {
          EXPECT_GE(cycleLeft, std::min(startLeft, kMiddleThirdRight) - kLeeway)
              << (wasReloading ? "reload" : "pump") << " from a left edge at " << startLeft;
          ++cycles;
          reloads += wasReloading;
          cycleLeft = 1.0f;
        }
        wasCycling = cycling;
        if (cycling) wasReloading = weapon->ammoCount() == 0;
      }
      EXPECT_EQ(reloads, 2) << "after " << cycles << " cycles";
    }
  }
}

}  // namespace
}  // namespace game
