#pragma once
// A character with one bone and a controller written in the test, stepped at a frame length
// that floats hold exactly.
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/animation/controller_loader.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace rs::anim::test {

inline constexpr float kFrame = 1.0f / 64.0f;

struct OneBone {
  World world;
  SceneObject& root = world.CreateObject("Character");
  SceneObject& bone = world.CreateObject("Bone", &root.GetTransform());
  Animator* animator = nullptr;

  explicit OneBone(std::string_view controllerJson) {
    bone.GetTransform().SetLocalPosition({1, 0, 0});
    animator = &root.AddComponent<Animator>();
    auto controller = ParseController(controllerJson, "fixture.json", "fixture");
    EXPECT_NE(controller, nullptr);
    animator->SetController(controller);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  glm::vec3 Position() const { return bone.GetTransform().LocalPosition(); }
};

}  // namespace rs::anim::test
