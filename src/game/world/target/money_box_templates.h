#pragma once
// Builds the chest and the safe, both opening towards their forward (-z): a box collider with one
// body piece on the root, a wooden chest whose lid hinges at the back, a steel safe whose door
// hinges at its right edge with a wheel handle and banknotes inside.
#include <memory>

#include "game/world/target/target_tuning.h"

namespace rs {
class SceneObject;
class Transform;
class World;
}  // namespace rs

namespace game {

// Materials of one box kind, made at its first spawn and shared by all boxes of the kind.
struct BoxLook;

class MoneyBoxTemplate {
 public:
  enum class Kind { Chest, Safe };
  MoneyBoxTemplate(Kind kind, const MoneyBoxTuning& tuning) : _kind(kind), _tuning(tuning) {}
  rs::SceneObject& Build(rs::World& world, rs::Transform* parent);

 private:
  Kind _kind;
  MoneyBoxTuning _tuning;
  std::shared_ptr<BoxLook> _look;
};

}  // namespace game
