#pragma once
// Answers every hit on an enemy on the HUD: a cross at the hit point (red on a head shot) and
// the damage it did popping and floating up from there (bigger on a head shot); a head-shot
// kill calls out "HEADSHOT". A kill jolts the camera and holds the game still for a couple of
// frames, unless the debug options turn that off.
//
// The markers and numbers are built once and handed out in turn, the oldest reused when all are
// on show, so a fight frame allocates nothing. They fade on the real clock: a kill's hit stop
// and a head shot's slow motion do not hold them on the screen.
#include <vector>

#include <glm/vec3.hpp>

#include "game/content/signals/enemy_hit.h"
#include "game/content/signals/feedback_kind.h"
#include "game/content/signals/signal_listener.h"
#include "game/hud/feedback/hit_feedback_tuning.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera_shake_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace game {

class FeedbackOptions;

class HitFeedbackPanel : public SignalListener {
 public:
  static constexpr const char* kHeadShotText = "HEADSHOT";

  struct Piece {
    rs::Ref<rs::ui::CanvasGroup> group;
    rs::Ref<rs::ui::Text> label;                    // the numbers' only
    std::vector<rs::Ref<rs::ui::Graphic>> strokes;  // the markers' only, tinted per hit
    glm::vec3 start{0.0f};                          // local position it appeared at
    float age = -1.0f;                              // real seconds on show; below 0 when idle
  };

  HitFeedbackTuning tuning;
  std::vector<Piece> markers;
  std::vector<Piece> numbers;
  Piece callout;
  rs::Ref<rs::CameraShakeSource> shake;

  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Listen(GameSignals& signals, bool on) override;
  void OnEnemyHit(EnemyHit hit);
  // The next piece of `pool` in turn, placed at `screen` (pixels) plus `lift` reference units.
  Piece* Launch(std::vector<Piece>& pool, size_t& next, const glm::vec3& screen, float lift);
  void Kill();
  void Count(FeedbackKind kind);

  rs::Ref<FeedbackOptions> _options;
  size_t _nextMarker = 0;
  size_t _nextNumber = 0;
};

}  // namespace game
