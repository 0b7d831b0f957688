#pragma once
// The evolve sequence: a model of the old gun flies from where the player's gun was to its
// place on the evolve canvas, a flash of particles and a material effect play, the model turns
// into the new gun, the effect fades back, and six seconds after the start the canvas closes
// and the completion callback runs. All of it on the real clock: the world is slowed to a
// tenth while it plays. Its camera draws the gun models into a texture the canvas shows, and
// sits in this object's hierarchy, so it draws only while the animation plays. Once the model
// has turned into the new gun, a caption names it ("SHOTGUN!") for a couple of seconds.
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/upgrade/screen/evolve_caption_tuning.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace game {

class EvolveRenderCameraManager;

class EvolveAnim : public rs::Component {
 public:
  // Each gun model's child shown on the outgoing gun and hidden on the incoming one.
  static constexpr const char* kUpgradeChild = "[Upgrade]";
  static constexpr const char* kCanvasName = "EvolveCanvas";
  static constexpr const char* kEvolveTrigger = "Evolve";

  rs::Ref<EvolveRenderCameraManager> evolveRenderCameraManager;  // found among the children
  rs::Ref<rs::SceneObject> evolveCanvasRoot;
  std::vector<rs::Ref<rs::SceneObject>> guns;  // one display model per gun, by saved weapon index
  rs::Ref<rs::ui::RawImage> rawImage;
  rs::Ref<rs::ui::RawImage> rawImage2;
  rs::MaterialPtr evolveMaterial;
  std::vector<rs::Ref<rs::ParticleSystem>> particleRoots;
  rs::Ref<rs::ui::Text> caption;  // optional
  EvolveCaptionTuning captionTuning;

  // The caption's words for the gun of saved weapon index `gun`.
  static const char* CaptionFor(int gun);

  // Plays the sequence from the player's gun pose (world space), from gun model `first` to
  // model `second` (both clamped to the models there are), then calls onComplete. Without its
  // raw images or gun models it logs what is missing and calls onComplete on the next frame.
  void ShowSwitchAnimation(const glm::vec3& refPos, const glm::quat& refRot, int first, int second,
                           std::function<void()> onComplete);

  // Fills the canvas references from the scene: the "EvolveCanvas" child of the first canvas,
  // and the raw images on its children 1 and 2.
  void AutoFind();

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  rs::Routine SwitchSequence(int first, int second, std::function<void()> onComplete);
  void FindCameraManager();
  // The material flashes at once, then eases back to rest after a pause.
  enum class MaterialStep { Flash, Rest };
  void TweenMaterial(MaterialStep step);
  void ShowCaption(int gun);
};

}  // namespace game
