/*
 * Chooses a shot's sound by searching the struck object and its parents.
 */
#include "game/world/target/hit_surface.h"

#include "game/content/sound/sound_names.h"
#include "game/world/target/damageable_body_piece.h"
#include "platform/core/scene_object.h"

namespace game {

std::string_view HitSoundOf(rs::SceneObject& object) {
  // Asked first, so a money box, which carries both components, sounds of wood or metal.
  if (const HitSurface* surface = object.GetComponentInParent<HitSurface>()) return surface->sound;
  if (const DamageableBodyPiece* piece = object.GetComponentInParent<DamageableBodyPiece>())
    return piece->bodyPiece == BodyPiece::HEAD ? sound::kHitHead : sound::kHitBody;
  return {};
}

}  // namespace game
