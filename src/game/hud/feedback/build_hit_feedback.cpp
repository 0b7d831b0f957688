/*
 * Builds the object tree that answers hits. One root under the canvas carries the panel, its
 * canvas group and the camera shake source, and beneath it hang the marker crosses, the damage
 * numbers and the callout. Each piece gets its own canvas group, through which the panel later
 * sets alpha and scale, so pieces fade independently. The panel places markers and numbers at
 * launch.
 */
#include "game/hud/feedback/build_hit_feedback.h"

#include <glm/gtc/quaternion.hpp>

#include "game/hud/feedback/hit_feedback_panel.h"
#include "game/widgets/hud_widgets.h"
#include "platform/render/camera_shake_source.h"
#include "platform/ui/canvas_group.h"

namespace game {

using namespace hud;

// The markers are crosses of four short strokes round the hit point. Presses pass through.
HitFeedbackPanel& BuildHitFeedback(rs::World& world, rs::Transform& canvas, const HitFeedbackTuning& tuning) {
  rs::ui::UiRect& root = MakeRect(world, canvas, "HitFeedbackPanel", Fill());
  auto& group = root.Object().AddComponent<rs::ui::CanvasGroup>();
  group.blocksRaycasts = false;
  group.interactable = false;
  rs::Transform& t = root.GetTransform();
  auto& panel = root.Object().AddComponent<HitFeedbackPanel>();
  panel.tuning = tuning;
  panel.shake = &root.Object().AddComponent<rs::CameraShakeSource>();

  const Place point{{0.0f, 0.0f}, {0.0f, 0.0f}, kCentre, {tuning.markerSize, tuning.markerSize}, {}};
  // With a markerSize of 100 a stroke is 34 long and its middle sits 36 out, so it runs from 19 to
  // 53 and leaves the hit point uncovered.
  const float reach = 0.36f * tuning.markerSize;  // each stroke's middle from the hit point
  const float stroke = 0.34f * tuning.markerSize;
  for (int32_t i = 0; i < tuning.markerPoolSize; ++i) {
    rs::ui::UiRect& marker = MakeRect(world, t, "HitMarker", point);
    HitFeedbackPanel::Piece piece;
    piece.group = &marker.Object().AddComponent<rs::ui::CanvasGroup>();
    for (const glm::vec2 corner : {glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1), glm::vec2(1, -1)}) {
      // A corner such as (1, 1) is 1.4142 long, so 0.7071 brings the offset back to `reach`: 36
      // out becomes about (25.5, 25.5).
      rs::ui::Image& line =
          MakeImage(world, marker.GetTransform(), "Stroke",
                    At(kCentre, {tuning.markerStroke, stroke}, corner * (reach * 0.7071f)), "white", palette::kWhite);
      line.raycastTarget = false;
      // Strokes are built upright; -45 degrees lines them up with the diagonal through (1, 1) and
      // (-1, -1), +45 with the other.
      line.GetTransform().SetLocalRotation(
          glm::angleAxis(glm::radians(corner.x * corner.y > 0.0f ? -45.0f : 45.0f), glm::vec3(0, 0, 1)));
      piece.strokes.emplace_back(&line);
    }
    panel.markers.push_back(std::move(piece));
  }
  for (int32_t i = 0; i < tuning.numberPoolSize; ++i) {
    rs::ui::Text& label =
        MakeLabel(world, t, "DamageNumber", {point.anchorMin, point.anchorMax, kCentre, {400.0f, 160.0f}, {}}, "0",
                  tuning.numberFontSize);
    Outline(label, 6.0f);
    HitFeedbackPanel::Piece piece;
    piece.group = &label.Object().AddComponent<rs::ui::CanvasGroup>();
    piece.label = &label;
    panel.numbers.push_back(std::move(piece));
  }
  rs::ui::Text& callout = MakeLabel(world, t, "HeadShotCallout", At(kCentre, {1000.0f, 220.0f}, {0.0f, 300.0f}),
                                    HitFeedbackPanel::kHeadShotText, tuning.calloutFontSize, tuning.calloutColor);
  Outline(callout, 9.0f);
  panel.callout.group = &callout.Object().AddComponent<rs::ui::CanvasGroup>();
  panel.callout.label = &callout;
  return panel;
}

}  // namespace game
