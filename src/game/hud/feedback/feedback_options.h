#pragma once
// The debug options of the answer to hits: the kill's camera jolt and hit stop can be turned
// off for a still camera. One per level container, offered on the debug panel by the level's
// debug options.
#include "platform/core/ref.h"

namespace game {

class FeedbackOptions : public rs::Tracked {
 public:
  bool killJolt = true;
};

}  // namespace game
