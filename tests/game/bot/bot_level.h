#pragma once
// A level scene built from a short level text with the shipped templates, headless, with the
// autoplay bot at the pointer. Every press the bot makes is noted with its time and place, and
// whether the weapon was reloading then.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bot/autoplay_bot.h"
#include "game/composition/level_lifetime_scope.h"
#include "game/composition/shipped_game.h"
#include "game/content/signals/game_signals.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/input/input_system.h"
#include "platform/random/random.h"
#include "platform/render/virtual_camera_system.h"

namespace game::test {

inline constexpr float kFrame = 1.0f / 60.0f;

// One fighting stage standing still (the player walks nowhere) with the given enemy group, the
// level's props and walls, and the stage's money boxes.
inline std::string BotLevelText(const std::string& enemies, const std::string& props = "",
                                const std::string& walls = "", const std::string& moneyBoxes = "") {
  return R"({"environment": {"floor": {"center": [0, 0, -20], "size": [40, 60], "color": "#808080"},
                             "walls": [)" +
         walls + R"(]},
             "spawn": {"position": [0, 0, 0], "yaw": 0},
             "stages": [{"kind": "fight", "enemies": [)" +
         enemies + R"(], "moneyBoxes": [)" + moneyBoxes + R"(]}],
             "props": [)" +
         props + "]}";
}

struct Press {
  double time = 0.0;
  double gameTime = 0.0;
  glm::vec2 at{0.0f};
  bool reloading = false;  // the weapon in hand was reloading when the press came
};

struct BotLevel : ShippedGame {
  AutoplayTuning tuning;
  std::unique_ptr<AutoplayBot> bot;
  std::vector<Press> presses;
  int heldFramesInARow = 0;  // the longest run of frames with the pointer held

  // Hands the pointer to the bot, which notes every press.
  void Play(uint32_t seed = 1) {
    bot = std::make_unique<AutoplayBot>(world, seed, tuning);
    auto source = std::make_shared<rs::input::BotInputSource>([this](const rs::input::PollContext& context) {
      const rs::input::BotPointer pointer = bot->Think(context);
      if (pointer.held && _held == 0)
        presses.push_back({context.realTime, world.GetClock().GameTime(), pointer.position, Reloading()});
      _held = pointer.held ? _held + 1 : 0;
      heldFramesInARow = std::max(heldFramesInARow, _held);
      return pointer;
    });
    world.FindSystem<rs::input::InputSystem>()->SetSource(source);
  }

  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Frame(kFrame);
  }
  double Now() const { return world.GetClock().RealTime(); }

  GameSignals& Signals() { return *world.FindComponent<LevelLifetimeScope>()->container()->Resolve<GameSignals>(); }
  rs::Camera& Camera() { return *world.FindSystem<rs::VirtualCameraSystem>()->ActiveCamera(); }
  WeaponRoot* Weapon() {
    auto* gun = world.FindComponent<PlayerGunController>();
    return gun ? gun->currentWeapon.Get() : nullptr;
  }

 private:
  bool Reloading() {
    WeaponRoot* weapon = Weapon();
    return weapon && weapon->isReloading();
  }
  int _held = 0;
};

}  // namespace game::test
