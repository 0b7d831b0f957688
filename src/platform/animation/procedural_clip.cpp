/*
 * Keeps the clips in a plain list searched by name, with names kept unique by Register.
 */
#include "platform/animation/procedural_clip.h"

#include "platform/animation/humanoid_clips.h"

#include <algorithm>

namespace rs::anim {

ProceduralClips& ProceduralClips::Default() {
  static ProceduralClips clips = [] {
    ProceduralClips built;
    // Fills the local registry through its argument; calling Default() from in here would re-enter
    // the static's own initialisation.
    RegisterHumanoidClips(built);
    return built;
  }();
  return clips;
}

void ProceduralClips::Register(std::shared_ptr<const Clip> clip) {
  auto same = std::find_if(_clips.begin(), _clips.end(), [&](const auto& c) { return c->Name() == clip->Name(); });
  // Replacing the pointer leaves the old clip alive for whoever still shares it.
  if (same != _clips.end())
    *same = std::move(clip);
  else
    _clips.push_back(std::move(clip));
}

std::shared_ptr<const Clip> ProceduralClips::Find(std::string_view name) const {
  for (const auto& clip : _clips)
    if (clip->Name() == name) return clip;
  return nullptr;
}

}  // namespace rs::anim
