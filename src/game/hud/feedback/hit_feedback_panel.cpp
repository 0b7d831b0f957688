/*
 * Turns each enemy hit into pieces on the screen and ages them. OnEnemyHit projects the hit point,
 * launches a marker and a number from their pools, and on a kill goes on to the callout and the
 * jolt; Update then moves, scales and fades what is on show. The two meet in each piece's age: 0
 * or more is on show, below 0 is idle and skipped until the next launch.
 */
#include "game/hud/feedback/hit_feedback_panel.h"

#include <algorithm>

#include "game/content/signals/game_signals.h"
#include "game/hud/feedback/feedback_options.h"
#include "game/widgets/number_label.h"
#include "game/world/time/game_speed.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {

// Shrinks from `pop` to 1 over the first fifth of a life, then holds.
float PopScale(float pop, float t) {
  // Eased out, so most of the shrink comes early: with a pop of 2 and t at 0.1, settle is 0.5, its
  // eased value 0.75 and the scale 1.25.
  const float settle = std::min(t / 0.2f, 1.0f);
  return pop + (1.0f - pop) * settle * (2.0f - settle);
}

// Fully there for the first half of a life, then fading out.
float FadeAlpha(float t) { return t < 0.5f ? 1.0f : std::max(0.0f, 2.0f - 2.0f * t); }

// A piece `t` of the way through its life: fading, and settling from `pop` to its size.
void FadeAndPop(HitFeedbackPanel::Piece& piece, float pop, float t) {
  piece.group->alpha = FadeAlpha(t);
  piece.group->GetTransform().SetLocalScale(glm::vec3(PopScale(pop, t)));
}

void Hide(HitFeedbackPanel::Piece& piece) {
  piece.age = -1.0f;
  if (rs::ui::CanvasGroup* group = piece.group.Get()) group->alpha = 0.0f;
}

}  // namespace

void HitFeedbackPanel::Inject(rs::di::Resolver& resolver) {
  SignalListener::Inject(resolver);
  _options = resolver.ResolveRef<FeedbackOptions>();
}

void HitFeedbackPanel::Listen(GameSignals& signals, bool on) {
  signals.OnEnemyHit.Link(on, this, &HitFeedbackPanel::OnEnemyHit);
}

// Hides only what the pools hold by now, so they must be filled first; Update skips idle pieces
// and would leave a later one at its built alpha.
void HitFeedbackPanel::OnCreate() {
  for (Piece& piece : markers) Hide(piece);
  for (Piece& piece : numbers) Hide(piece);
  Hide(callout);
  SignalListener::OnCreate();
}

void HitFeedbackPanel::Count(FeedbackKind kind) {
  if (GameSignals* signals = Signals()) signals->OnFeedbackShown.Raise(kind);
}

// Null when the pool is empty or the piece's group is gone; the caller then shows and counts
// nothing for it. `next` wraps, so a pool of 3 hands out 0, 1, 2, 0.
HitFeedbackPanel::Piece* HitFeedbackPanel::Launch(std::vector<Piece>& pool, size_t& next, const glm::vec3& screen,
                                                  float lift) {
  if (pool.empty()) return nullptr;
  Piece& piece = pool[next];
  next = (next + 1) % pool.size();
  rs::ui::CanvasGroup* group = piece.group.Get();
  if (!group) return nullptr;
  rs::Transform& t = group->GetTransform();
  // Set in pixels, then read back as a local position, so that `lift` is added in the canvas's
  // units whatever the screen size.
  t.SetPosition({screen.x, screen.y, 0.0f});
  piece.start = t.LocalPosition() + glm::vec3(0.0f, lift, 0.0f);
  t.SetLocalPosition(piece.start);
  piece.age = 0.0f;
  group->alpha = 1.0f;
  return &piece;
}

void HitFeedbackPanel::OnEnemyHit(EnemyHit hit) {
  const rs::Camera* camera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera();
  // A hit with no camera to see it by shows where the screen's middle is.
  const rs::Screen& size = GetWorld().GetScreen();
  const glm::vec3 screen =
      camera ? camera->WorldToScreenPoint(hit.point)
             : glm::vec3(0.5f * static_cast<float>(size.width), 0.5f * static_cast<float>(size.height), 0.0f);

  if (Piece* marker = Launch(markers, _nextMarker, screen, 0.0f)) {
    const glm::vec4 color = hit.headShot ? tuning.headMarkerColor : tuning.markerColor;
    for (const rs::Ref<rs::ui::Graphic>& stroke : marker->strokes)
      if (rs::ui::Graphic* graphic = stroke.Get()) graphic->color = color;
    Count(FeedbackKind::HitMarker);
  }
  if (Piece* number = Launch(numbers, _nextNumber, screen, tuning.numberOffset)) {
    rs::ui::Text& label = *number->label.Get();
    hud::SetNumberText(label, hit.damage);
    label.fontSize = hit.headShot ? tuning.headNumberFontSize : tuning.numberFontSize;
    // Blocked outranks a head shot for the colour but not the size: a blocked head shot gets the
    // blocked colour at the head-shot size.
    label.color = hit.blocked ? tuning.blockedNumberColor : hit.headShot ? tuning.headNumberColor : tuning.numberColor;
    Count(FeedbackKind::DamageNumber);
  }
  if (!hit.killed) return;
  // There is one callout, so another head-shot kill while it shows restarts its life.
  if (hit.headShot && callout.group) {
    callout.age = 0.0f;
    callout.group->alpha = 1.0f;
    Count(FeedbackKind::HeadShotCallout);
  }
  Kill();
}

void HitFeedbackPanel::Kill() {
  // Switched off, this skips the shake, the hit stop and the count alike; with no options object
  // the jolt stays on.
  if (const FeedbackOptions* options = _options.Get(); options && !options->killJolt) return;
  if (rs::CameraShakeSource* source = shake.Get()) source->GenerateImpulse(tuning.killShakeStrength);
  if (tuning.hitStopSeconds > 0.0f) {
    rs::World& world = GetWorld();
    GameSpeed::HitStop(world.GetClock());
    // Real time with no owner: the game moves again even if the HUD is gone by then.
    world.System<rs::tween::TweenSystem>().DelayedCall(
        tuning.hitStopSeconds, [&world] { GameSpeed::EndHitStop(world.GetClock()); }, {}, rs::tween::TweenClock::Real);
  }
  Count(FeedbackKind::KillShake);
}

void HitFeedbackPanel::Update() {
  const float dt = GetWorld().GetClock().RealDeltaTime();
  // Returns the share of its life a piece has used, or -1 when idle or just expired. Testing
  // expiry before dividing keeps the result below 1 and a life of 0 out of the division.
  const auto age = [dt](Piece& piece, float life) -> float {
    if (piece.age < 0.0f) return -1.0f;
    piece.age += dt;
    if (piece.age >= life) {
      Hide(piece);
      return -1.0f;
    }
    return piece.age / life;
  };
  for (Piece& marker : markers) {
    const float t = age(marker, tuning.markerSeconds);
    if (t >= 0.0f) FadeAndPop(marker, tuning.markerPop, t);
  }
  // Each position is worked out from `start`, not added up, so frame rate does not bend the path:
  // with a rise of 100, a number halfway through its life is 75 up.
  for (Piece& number : numbers) {
    const float t = age(number, tuning.numberSeconds);
    if (t < 0.0f) continue;
    // Eases out: quick off the hit, slowing as it fades.
    number.group->GetTransform().SetLocalPosition(number.start +
                                                  glm::vec3(0.0f, tuning.numberRise * t * (2.0f - t), 0.0f));
    FadeAndPop(number, tuning.numberPop, t);
  }
  if (const float t = age(callout, tuning.calloutSeconds); t >= 0.0f) FadeAndPop(callout, tuning.calloutPop, t);
}

}  // namespace game
