// The weapon camera's three states: over the world, into its screen-sized texture, off.
#include <gtest/gtest.h>

#include "game/upgrade/weapon_view/weapon_render_camera_manager.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace game {
namespace {

TEST(WeaponRenderCameraManager, DrawsOverTheWorldIntoItsTextureOrNotAtAll) {
  rs::World world;
  world.AddSystem<rs::RenderSystem>();
  // The screen size is set before the manager is created, because the manager makes its texture in
  // that size as it comes up.
  world.GetScreen().width = 720;
  world.GetScreen().height = 1280;
  world.BeginBatch();
  rs::SceneObject& object = world.CreateObject("WeaponCamera");
  auto& camera = object.AddComponent<rs::Camera>();
  auto& manager = object.AddComponent<WeaponRenderCameraManager>();
  // Set inside the batch, so the manager already has its camera when the batch ends.
  manager.camera = &camera;
  world.EndBatch();

  rs::RenderTexture* texture = manager.currentRenderTexture();
  ASSERT_NE(texture, nullptr) << "made on creation";
  EXPECT_EQ(texture->Width(), 720);
  EXPECT_EQ(texture->Height(), 1280);

  manager.RenderToRenderTexture();
  EXPECT_EQ(camera.TargetTexture(), texture);
  EXPECT_EQ(camera.clearFlags, rs::CameraClearFlags::SolidColor);
  manager.CancelRenderToRenderTexture();
  EXPECT_TRUE(camera.DrawsToScreen());
  EXPECT_EQ(camera.clearFlags, rs::CameraClearFlags::Depth) << "the gun over the world";
  manager.DisableCamera();
  EXPECT_FALSE(camera.IsEnabled());
  manager.EnableCamera();
  EXPECT_TRUE(camera.IsEnabled());

  // Points the camera at the texture again, so that destroying the manager has a target to undo.
  manager.RenderToRenderTexture();
  // The reference turns empty when the texture is destroyed, which the raw pointer could not show.
  rs::Ref<rs::RenderTexture> kept(texture);
  world.Destroy(manager);
  EXPECT_FALSE(kept) << "released with the manager";
  // The camera outlives the manager and must not be left aiming at a released texture.
  EXPECT_TRUE(camera.DrawsToScreen());
}

}  // namespace
}  // namespace game
