/*
 * Plays effects through the world's audio system, turning a world position into a screen position
 * for those that have a place.
 */
#include "game/content/sound/play_sound.h"

#include "platform/audio/audio_system.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera_system.h"

namespace game {

void PlaySound(rs::World& world, std::string_view name) { world.System<rs::audio::AudioSystem>().Play(name); }

void PlaySoundAt(rs::World& world, std::string_view name, const glm::vec3& worldPosition) {
  rs::audio::AudioSystem& audio = world.System<rs::audio::AudioSystem>();
  const rs::Camera* camera = world.System<rs::VirtualCameraSystem>().ActiveCamera();
  // Having no camera is given z = -1, the same sign as a point behind the eye, so one test below
  // sends both to the unpanned Play.
  const glm::vec3 screen = camera ? camera->WorldToScreenPoint(worldPosition) : glm::vec3(0.0f, 0.0f, -1.0f);
  // Behind the eye (or with no camera) the sound comes from the middle.
  if (screen.z < 0.0f)
    audio.Play(name);
  else
    audio.Play(name, {screen.x, screen.y});
}

}  // namespace game
