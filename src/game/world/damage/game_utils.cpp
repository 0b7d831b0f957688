#include "game/world/damage/game_utils.h"

#include "game/content/sound/play_sound.h"
#include "game/content/sound/sound_names.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "game/world/damage/i_damageable.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

namespace game {

namespace {

// What one explosion remembers while it runs. A barrel set off by a blast explodes from inside
// the outer loop, so every nesting depth has its own storage, made the first time that depth
// is reached and reused from then on.
struct ExplosionScratch {
  std::array<rs::physics::Collider*, GameUtils::kColliderBufferSize> colliders{};
  // At most one entity per collider found, so a short array searched in order: a hash set
  // would allocate a node for every entity damaged.
  std::array<int, GameUtils::kColliderBufferSize> damagedSources{};
  size_t damagedCount = 0;

  // False when the entity has been damaged by this explosion already.
  bool FirstHitOf(int source) {
    const auto end = damagedSources.begin() + static_cast<std::ptrdiff_t>(damagedCount);
    if (std::find(damagedSources.begin(), end, source) != end) return false;
    damagedSources[damagedCount++] = source;
    return true;
  }
};

std::vector<std::unique_ptr<ExplosionScratch>> gScratchByDepth;
size_t gDepth = 0;

class DepthScope {
 public:
  DepthScope() {
    if (gScratchByDepth.size() <= gDepth) gScratchByDepth.push_back(std::make_unique<ExplosionScratch>());
    _scratch = gScratchByDepth[gDepth].get();
    ++gDepth;
  }
  ~DepthScope() { --gDepth; }
  DepthScope(const DepthScope&) = delete;
  DepthScope& operator=(const DepthScope&) = delete;
  ExplosionScratch& Scratch() const { return *_scratch; }

 private:
  ExplosionScratch* _scratch;
};

}  // namespace

void GameUtils::ExplosiveDamage(const glm::vec3& origin, float damageOnExplosion, float damageRadius,
                                float damageFallOffScale, rs::SceneObject& source, bool ignoreSameSources) {
  PlaySoundAt(source.GetWorld(), sound::kBlast, origin);
  rs::physics::PhysicsSystem* physics = rs::physics::PhysicsSystem::Require(source);
  if (!physics) return;

  DepthScope depth;
  ExplosionScratch& scratch = depth.Scratch();
  scratch.damagedCount = 0;
  const int found = physics->OverlapSphere(origin, damageRadius, scratch.colliders);

  for (int i = 0; i < found; ++i) {
    // An earlier target's explosion may have destroyed this one; its memory lasts the frame.
    rs::physics::Collider* collider = scratch.colliders[static_cast<size_t>(i)];
    if (!collider->IsAlive()) continue;
    rs::SceneObject& object = collider->Object();
    IDamageable* damageable = object.GetComponent<IDamageable>();
    if (!damageable) continue;
    if (ignoreSameSources && !scratch.FirstHitOf(damageable->SourceObjectHash())) continue;

    const float distance = glm::distance(origin, object.GetTransform().Position());
    float falloff = 1.0f - (distance / damageRadius) * damageFallOffScale;
    if (!(falloff > 0.0f)) continue;  // also a zero radius's 0 / 0
    if (falloff > 1.0f) falloff = 1.0f;
    damageable->TakeDamage(static_cast<int>(falloff * damageOnExplosion), &source);
  }
}

}  // namespace game
