#pragma once
// A world with the tween system and one object to animate, stepped at a fixed frame time.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/tween/tween_system.h"

namespace rs::tween::test {

class TweenTest : public ::testing::Test {
 protected:
  // An eighth of a second is exact in binary, so progress lands on round numbers.
  static constexpr float kFrame = 0.125f;

  void Frames(int count, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) world.Frame(seconds);
  }

  World world;
  TweenSystem& tweens = world.AddSystem<TweenSystem>();
  SceneObject& object = world.CreateObject("target");
  Transform& t = object.GetTransform();
};

// Counts the callbacks of one tween.
struct Calls {
  int start = 0, update = 0, complete = 0, kill = 0;

  Tween& Watch(Tween& tween) {
    return tween.OnStart([this] { ++start; })
        .OnUpdate([this] { ++update; })
        .OnComplete([this] { ++complete; })
        .OnKill([this] { ++kill; });
  }
};

}  // namespace rs::tween::test
