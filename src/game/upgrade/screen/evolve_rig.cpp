/*
 * Builds the objects the evolve animation drives and stores references to them in the EvolveAnim
 * it returns. Under the eye go the camera, a flourish node with the gun models nested below it,
 * and the flash particles; on the HUD canvas go the backdrop, the two views and the caption. The
 * models share one material, so animating it changes them together. The layer is applied once the
 * whole tree exists, and the root is deactivated last, to be activated by ShowSwitchAnimation.
 */
#include "game/upgrade/screen/evolve_rig.h"

#include <glm/gtc/quaternion.hpp>

#include "game/content/keys/render_layers.h"
#include "game/upgrade/screen/evolve_anim.h"
#include "game/upgrade/weapon_view/evolve_render_camera_manager.h"
#include "game/widgets/hud_widgets.h"
#include "game/world/weapon/weapon_looks.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/raw_image.h"

namespace game {
namespace {

// The model turns side-on, barrel raised, in the middle of the portrait screen, far enough ahead
// of the eye that the longest gun spinning through the flourish stays on screen; at the
// player's gun's own size, so its flight from the hand does not jump.
constexpr glm::vec3 kModelPlace{0.0f, 0.1f, -2.0f};
constexpr glm::vec3 kModelEuler{0.0f, 90.0f, 30.0f};
// The position in this list is the saved weapon index that ShowSwitchAnimation and CaptionFor
// take: index 1 is the shotgun, captioned "SHOTGUN!". Reordering it would show one gun under
// another's name.
constexpr WeaponKey kGunOrder[] = {WeaponKey::DESERT_EAGLE, WeaponKey::SHOTGUN, WeaponKey::ASSAULT_RIFLE};

rs::MaterialPtr MakeEvolveMaterial() {
  // Starts at the toon material's resting look, which the flash leaves and comes back to; only
  // its rim is brighter and golden.
  rs::MaterialPtr material = rs::Material::Create("EvolveToon", rs::ShaderKind::ToonLit, {0.86f, 0.8f, 0.68f, 1.0f});
  material->SetFloat("_RimStrength", 1.0f);
  material->SetColor("_RimColor", {1.0f, 0.86f, 0.4f, 1.0f});
  return material;
}

// The renderer takes the caller's material as its shared one, so the parts stay tied to the
// material the flash animates.
void AddModel(rs::World& world, rs::Transform& parent, std::string name, const rs::ModelPtr& model,
              const rs::MaterialPtr& material, const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.0f)) {
  rs::SceneObject& o = world.CreateObject(std::move(name), &parent);
  o.GetTransform().SetLocalPose(position, rs::QuatFromEuler(euler));
  auto& renderer = o.AddComponent<rs::MeshRenderer>(model);
  renderer.sharedMaterial = material;
}

// The gun is a frame and a slide, with the parts on a separate child. EvolveAnim can then show or
// hide the parts in one step without touching the gun itself.
rs::SceneObject& BuildGunModel(rs::World& world, rs::Transform& parent, WeaponKey key, int index,
                               const rs::MaterialPtr& material) {
  const WeaponLook& look = GetWeaponLook(key);
  rs::SceneObject& gun = world.CreateObject("Gun_" + std::to_string(index), &parent);
  AddModel(world, gun.GetTransform(), "Frame", look.frame, material, glm::vec3(0.0f));
  AddModel(world, gun.GetTransform(), "Slide", look.slide, material, look.slidePosition);
  // The outgoing gun shows its best parts; the new gun arrives bare.
  rs::SceneObject& upgrade = world.CreateObject(EvolveAnim::kUpgradeChild, &gun.GetTransform());
  // Only the last model of each row is used, and a row whose last entry is empty adds nothing.
  for (const PartRowLook& row : look.rows)
    if (row.models.back())
      AddModel(world, upgrade.GetTransform(), row.groupName, row.models.back(), material, row.mount, row.mountEuler);
  return gun;
}

rs::ParticleSystem& BuildFlash(rs::World& world, rs::Transform& parent) {
  rs::SceneObject& o = world.CreateObject("EvolveFlash", &parent);
  auto& flash = o.AddComponent<rs::ParticleSystem>();
  // The particles follow real time like the routine that plays them, so slowing the world does not
  // stretch the flash.
  flash.useUnscaledTime = true;
  flash.duration = 1.2f;
  // The bursts give 70 + 40 = 110 particles. One from the second burst lives at most until 0.25 +
  // 1.3 = 1.55 s after the start.
  flash.bursts = {{0.0f, 70}, {0.25f, 40}};
  flash.coneAngle = 180.0f;
  flash.shapeRadius = 0.05f;
  flash.startSpeed = {0.4f, 1.1f};
  flash.startSize = {0.03f, 0.08f};
  flash.startLifetime = {0.6f, 1.3f};
  flash.startColor = {1.0f, 0.86f, 0.36f, 1.0f};
  flash.colorOverLifetimeEnd = {1.0f, 0.6f, 0.2f, 0.0f};
  flash.drag = 1.5f;
  return flash;
}

// The order of creation is part of the contract: backdrop 0, view 1, glow 2, caption 3. AutoFind
// reads the raw images from children 1 and 2, and later children lie over earlier ones.
void BuildEvolveCanvas(rs::World& world, rs::Transform& canvas, EvolveAnim& anim, const EvolveCaptionTuning& tuning,
                       const EvolveCanvasTuning& look) {
  rs::ui::UiRect& root = hud::MakeRect(world, canvas, EvolveAnim::kCanvasName, hud::Fill());
  hud::MakeImage(world, root.GetTransform(), "Backdrop", hud::Fill(), {}, hud::palette::kDim);
  auto raw = [&](const char* name, const rs::ui::Color& color) -> rs::ui::RawImage& {
    rs::ui::UiRect& rect = hud::MakeRect(world, root.GetTransform(), name, hud::Fill());
    auto& image = rect.Object().AddComponent<rs::ui::RawImage>();
    image.color = color;
    // The pictures cover the whole canvas but take no pointer input themselves.
    image.raycastTarget = false;
    return image;
  };
  // No texture is set here; ShowSwitchAnimation assigns the camera's texture to both images at
  // each start.
  anim.rawImage = &raw("EvolveView", hud::palette::kWhite);
  // The same picture again, faint and a little larger: a glow round the model.
  rs::ui::RawImage& glow = raw("EvolveGlow", look.glowColor);
  glow.GetTransform().SetLocalScale(glm::vec3(look.glowScale));
  anim.rawImage2 = &glow;
  // Over the model, in the top third: the new gun's name.
  rs::ui::Text& caption = hud::MakeLabel(world, root.GetTransform(), "EvolveCaption",
                                         hud::At(hud::kCentre, look.captionSize, look.captionPosition), "",
                                         tuning.fontSize, hud::palette::kGold);
  hud::Outline(caption, look.captionOutline);
  // ShowCaption writes the text and activates it after the swap, so the new gun is not named
  // early.
  caption.Object().SetActive(false);
  anim.caption = &caption;
  anim.captionTuning = tuning;
  anim.evolveCanvasRoot = &root.Object();
  root.Object().SetActive(false);
}

}  // namespace

EvolveAnim& BuildEvolveRig(rs::World& world, rs::Transform& eye, rs::Transform& canvas,
                           const EvolveCaptionTuning& caption, const EvolveCanvasTuning& look) {
  rs::SceneObject& root = world.CreateObject("EvolveAnim", &eye);
  auto& anim = root.AddComponent<EvolveAnim>();
  anim.evolveMaterial = MakeEvolveMaterial();

  rs::SceneObject& cameraObject = world.CreateObject("EvolveCamera", &root.GetTransform());
  auto& camera = cameraObject.AddComponent<rs::Camera>();
  // The mask has a single bit set, for example 32 for a layer numbered 5, so this camera draws the
  // evolve models and not the world around the player.
  camera.cullingMask = 1u << kEvolveLayer;
  camera.clearFlags = rs::CameraClearFlags::SolidColor;
  // Clearing to zero alpha leaves the texture empty around the model, so the canvas backdrop shows
  // through there.
  camera.backgroundColor = glm::vec4(0.0f);
  camera.nearClipPlane = 0.05f;
  camera.depth = 2.0f;
  cameraObject.AddComponent<EvolveRenderCameraManager>().camera = &camera;

  rs::SceneObject& flourish = world.CreateObject("Flourish", &root.GetTransform());
  // The animator sits below the root, where SwitchSequence looks for it to set the trigger, and it
  // runs on real time with the rest of the sequence.
  flourish.AddComponent<rs::anim::Animator>("evolve").updateMode = rs::anim::AnimatorUpdate::RealTime;
  // The place and the turn sit on separate nodes above the guns. Each gun therefore keeps the
  // local pose it was created with, which is the pose its flight returns to.
  rs::SceneObject& model = world.CreateObject("EvolveModel", &flourish.GetTransform());
  model.GetTransform().SetLocalPosition(kModelPlace);
  rs::SceneObject& turn = world.CreateObject("SideOn", &model.GetTransform());
  turn.GetTransform().SetLocalEulerAngles(kModelEuler);
  // The loop index is both the place in the guns list and the number in the object's name; the
  // bound has to match the length of kGunOrder.
  for (int i = 0; i < 3; ++i)
    anim.guns.emplace_back(&BuildGunModel(world, turn.GetTransform(), kGunOrder[i], i, anim.evolveMaterial));
  // The flash hangs on the model node rather than the turned one, so it is centred on the gun
  // without its rotation.
  anim.particleRoots.emplace_back(&BuildFlash(world, model.GetTransform()));

  // This has to follow the creation of the camera, guns and particles: objects added later would
  // miss the layer and not be drawn by the evolve camera.
  root.SetLayerRecursively(kEvolveLayer);
  BuildEvolveCanvas(world, canvas, anim, caption, look);
  root.SetActive(false);
  return anim;
}

}  // namespace game
