/*
 * Stages the change from one gun model to another on a real-time schedule. ShowSwitchAnimation
 * checks the references, opens the canvas, points both raw images at the camera's texture, starts
 * the old model's flight and hands over to the SwitchSequence routine. That routine waits for the
 * flash at 1 s, the model swap at 2.15 s and the close at 6 s, then calls the completion callback.
 * The flight and material tweens run beside the routine rather than being awaited by it, so the
 * time constants have to be changed together.
 */
#include "game/upgrade/screen/evolve_anim.h"

#include <algorithm>
#include <array>

#include "game/upgrade/weapon_view/evolve_render_camera_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/log/check.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/canvas.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 1.0f;    // the model's flight from the player's gun
constexpr float kFlashAt = 1.0f;          // the particles and the flash start
// Counted from the flash, not from the start: 1 + 1.15 = 2.15 s into the sequence. kEndAt is
// counted from the start.
constexpr float kSwapAfterFlash = 1.15f;  // the model turns into the new gun
constexpr float kEndAt = 6.0f;            // the canvas closes
constexpr float kMaterialSeconds = 1.0f;
constexpr float kRestDelay = 2.0f;  // the effect fades back from 3 s to 4 s

// One float property of the effect material, with the value it flashes to and the value it settles
// at.
struct MaterialPhase {
  const char* property;
  float flash;
  float rest;
};
constexpr std::array<MaterialPhase, 4> kMaterialPhases{{
    {"_RimOffset", 1.0f, 0.8f},
    {"_ShadowOffset", 0.0f, 0.65f},
    {"_ShadowSoftness", 0.0f, 0.7f},
    {"_Contrast", 0.0f, 1.0f},
}};

// A gun that has no such child is left as it is.
void SetUpgradeChildActive(rs::SceneObject& gun, bool active) {
  if (rs::Transform* upgrade = gun.GetTransform().Find(EvolveAnim::kUpgradeChild)) upgrade->Object().SetActive(active);
}

}  // namespace

void EvolveAnim::OnCreate() {
  // The particle objects stay inactive until SwitchSequence activates and plays them at the flash.
  for (const auto& particles : particleRoots)
    if (rs::ParticleSystem* p = particles.Get()) p->Object().SetActive(false);
  FindCameraManager();
}

void EvolveAnim::OnDisable() {
  // SwitchSequence deactivates the object when it finishes, so a completed animation and an
  // interrupted one both stop the camera here.
  if (EvolveRenderCameraManager* manager = evolveRenderCameraManager.Get()) manager->CancelRenderToRenderTexture();
}

void EvolveAnim::FindCameraManager() {
  // Inactive children count too, because the rig is left inactive between animations.
  evolveRenderCameraManager = Object().GetComponentInChildren<EvolveRenderCameraManager>(/*includeInactive=*/true);
}

void EvolveAnim::AutoFind() {
  rs::ui::Canvas* canvas = GetWorld().FindComponent<rs::ui::Canvas>(/*includeInactive=*/true);
  rs::Transform* root = canvas ? canvas->GetTransform().Find(kCanvasName) : nullptr;
  evolveCanvasRoot = root ? &root->Object() : nullptr;
  // Child 0 is the backdrop in the canvas that BuildEvolveCanvas makes, so the images start at 1.
  // The count is tested first, and a missing child leaves the reference null.
  rawImage = root && root->ChildCount() > 1 ? root->GetChild(1)->Object().GetComponent<rs::ui::RawImage>() : nullptr;
  rawImage2 = root && root->ChildCount() > 2 ? root->GetChild(2)->Object().GetComponent<rs::ui::RawImage>() : nullptr;
}

void EvolveAnim::ShowSwitchAnimation(const glm::vec3& refPos, const glm::quat& refRot, int first, int second,
                                     std::function<void()> onComplete) {
  // The game's own texts for these faults lead the line that names the animation.
  RS_CHECK(rawImage, "Raw Image Null: EvolveAnim \"{}\": no raw image shows the evolve texture (rawImage)",
           Object().Name());
  RS_CHECK(rawImage2, "Raw Image2 Null: EvolveAnim \"{}\": no second raw image shows the evolve texture (rawImage2)",
           Object().Name());
  if (!evolveRenderCameraManager) FindCameraManager();
  // A list that holds only null references counts as having no guns. Passing this test also means
  // the list is not empty, which keeps the clamp bounds below valid.
  const bool hasGuns = std::any_of(guns.begin(), guns.end(), [](const auto& g) { return g.Get() != nullptr; });
  RS_CHECK(hasGuns, "Guns null or emtpy: EvolveAnim \"{}\": no gun models (guns) to show the evolve with",
           Object().Name());
  if (!rawImage || !rawImage2 || !hasGuns) {
    // The animation cannot run; the evolve itself has happened, so the caller goes on, on the
    // next frame as after an animation (the caller is still in the middle of its hand-off).
    rs::log::Error("EvolveAnim \"{}\": the evolve goes on without its animation", Object().Name());
    if (!onComplete) return;
    GetWorld().System<rs::tween::TweenSystem>().DelayedCall(0.0f, std::move(onComplete), *this,
                                                            rs::tween::TweenClock::Real);
    return;
  }

  const int last = static_cast<int>(guns.size()) - 1;
  // With three models last is 2, so an index of 5 becomes 2 and -1 becomes 0.
  first = std::clamp(first, 0, last);
  second = std::clamp(second, 0, last);

  if (rs::SceneObject* canvas = evolveCanvasRoot.Get()) {
    canvas->SetActive(true);
    // Over every other widget of its canvas, the ones spawned after it included.
    canvas->GetTransform().SetSiblingIndex(
        canvas->GetTransform().Parent() ? canvas->GetTransform().Parent()->ChildCount() : 0);
  }
  Object().SetActive(true);
  // A sequence still waiting from an earlier call is dropped, so it cannot swap models or close
  // the canvas in the middle of this one.
  StopAllRoutines();

  EvolveRenderCameraManager* manager = evolveRenderCameraManager.Get();
  const rs::RenderTexture* texture = manager ? manager->currentRenderTexture() : nullptr;
  const rs::TextureId id = texture ? texture->Texture() : rs::TextureId{};
  rawImage->texture = id;
  rawImage2->texture = id;
  if (manager) manager->RenderToRenderTexture();

  // All models are hidden first, since the previous run left its incoming gun active.
  for (const auto& gun : guns)
    if (rs::SceneObject* g = gun.Get()) g->SetActive(false);
  rs::SceneObject* from = guns[static_cast<size_t>(first)].Get();
  if (from) {
    from->SetActive(true);
    SetUpgradeChildActive(*from, true);
    rs::Transform& t = from->GetTransform();
    // The local pose is read before the model is moved to the player's gun, because it is where
    // the flight has to end. The start is a world pose and the end a local one.
    const glm::vec3 authoredPosition = t.LocalPosition();
    const glm::quat authoredRotation = t.LocalRotation();
    t.SetPositionAndRotation(refPos, refRot);
    auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
    // An earlier flight of the same model would otherwise keep writing its pose against the new
    // tweens.
    tweens.KillTweensOf(t);
    // On the real clock the flight takes 1 s; on a game clock slowed to a tenth it would take 10 s
    // and overrun the swap.
    tweens.MoveLocal(t, authoredPosition, kFlightSeconds).SetUpdate(true);
    tweens.RotateLocal(t, authoredRotation, kFlightSeconds).SetUpdate(true);
  }
  StartRoutine(SwitchSequence(first, second, std::move(onComplete)));
}

void EvolveAnim::TweenMaterial(MaterialStep step) {
  const bool flash = step == MaterialStep::Flash;
  rs::Material* material = evolveMaterial.get();
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  if (!material) return;
  for (const MaterialPhase& phase : kMaterialPhases) {
    // The getter and setter each keep their own MaterialPtr, so the material outlives the tween
    // that writes to it.
    rs::MaterialPtr held = evolveMaterial;
    const char* property = phase.property;
    // The target pairs the property with the material, which lets SwitchSequence kill the tweens
    // of one property by the same pair.
    rs::tween::Tween tween = tweens.To(
        rs::tween::TweenTarget(property, *material), [held, property] { return held->GetFloat(property); },
        [held, property](float v) { held->SetFloat(property, v); }, flash ? phase.flash : phase.rest, kMaterialSeconds);
    tween.SetEase(rs::tween::Ease::InOutSine).SetUpdate(true);
    // Both steps are started together, so this delay is what keeps the return to rest from running
    // during the flash.
    if (!flash) tween.SetDelay(kRestDelay);
  }
}

const char* EvolveAnim::CaptionFor(int gun) {
  switch (gun) {
    case 1:
      return "SHOTGUN!";
    case 2:
      return "RIFLE!";
    default:
      return "PISTOL!";
  }
}

void EvolveAnim::ShowCaption(int gun) {
  rs::ui::Text* text = caption.Get();
  if (!text) return;
  text->SetText(CaptionFor(gun));
  rs::Transform& t = text->GetTransform();
  // The text starts at the tuned scale and settles to 1 in a quarter of a second.
  t.SetLocalScale(glm::vec3(captionTuning.pop));
  text->Object().SetActive(true);
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  tweens.KillTweensOf(t);
  tweens.Scale(t, glm::vec3(1.0f), 0.25f).SetEase(rs::tween::Ease::OutBack).SetUpdate(true);
  // The delayed call holds a Ref instead of a pointer, so a caption destroyed in the meantime is
  // skipped.
  rs::Ref<rs::SceneObject> shown = &text->Object();
  tweens.DelayedCall(
      captionTuning.seconds,
      [shown] {
        if (rs::SceneObject* o = shown.Get()) o->SetActive(false);
      },
      *this, rs::tween::TweenClock::Real);
}

rs::Routine EvolveAnim::SwitchSequence(int first, int second, std::function<void()> onComplete) {
  co_await rs::WaitRealSeconds(kFlashAt);

  for (const auto& particles : particleRoots)
    if (rs::ParticleSystem* p = particles.Get()) {
      p->Object().SetActive(true);
      p->Play();
    }
  if (auto* animator = Object().GetComponentInChildren<rs::anim::Animator>()) animator->SetTrigger(kEvolveTrigger);
  if (evolveMaterial) {
    auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
    // Old tweens are killed here and not in TweenMaterial, where the Rest call would kill the
    // Flash tweens started just before it.
    for (const MaterialPhase& phase : kMaterialPhases)
      tweens.KillTweensOf(rs::tween::TweenTarget(phase.property, *evolveMaterial));
  }
  TweenMaterial(MaterialStep::Flash);
  TweenMaterial(MaterialStep::Rest);

  co_await rs::WaitRealSeconds(kSwapAfterFlash);
  if (rs::SceneObject* from = guns[static_cast<size_t>(first)].Get()) from->SetActive(false);
  if (rs::SceneObject* to = guns[static_cast<size_t>(second)].Get()) {
    to->SetActive(true);
    SetUpgradeChildActive(*to, false);
  }

  ShowCaption(second);

  // The remaining wait is 6 - 1 - 1.15 = 3.85 s, so moving the flash or the swap leaves the total
  // at 6 s.
  co_await rs::WaitRealSeconds(kEndAt - kFlashAt - kSwapAfterFlash);
  if (rs::SceneObject* canvas = evolveCanvasRoot.Get()) canvas->SetActive(false);
  // The canvas and this object are closed before the callback runs, so the caller finds the
  // animation already put away.
  Object().SetActive(false);
  if (onComplete) onComplete();
}

}  // namespace game
