#pragma once
// The chaos player: the autoplay bot in the hands of a careless new player. Most of the time the
// bot plays (it aims well enough to win most levels); at random moments, and more often when a
// lesson, an evolve, a reload, the level end or the upgrade screen begins, the player does
// something else instead: taps anywhere, taps any button or switch (working or not), holds a
// slot or any point for a random length, lifts the finger off the bot's hold, opens or closes
// the upgrade screen, hammers the result panels' buttons the moment they show, and now and then
// stops playing for a long while so that the enemies win. Everything is drawn from its own
// generator seeded by the run's seed: the same flags give the same run.
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "game/bot/autoplay_bot.h"
#include "platform/core/ref.h"
#include "platform/input/bot_input_source.h"
#include "platform/random/random.h"

namespace rs {
class World;
}

namespace game {

struct ChaosTuning {
  // Mean real seconds between two careless acts, drawn anew after each act.
  float meanSecondsBetweenActs = 4.0f;
  // When a moment begins (ChaosMoment), the chance of an act within this many real seconds.
  float momentActChance = 0.5f;
  float momentActWithinSeconds = 1.2f;
  // A hold lasts this many real seconds at most (a slot or any point).
  float longestHoldSeconds = 2.5f;
  // The chance, per level, of putting the phone down for a while once the fight is on (between
  // these real seconds after the level scene appears); the enemies usually win then.
  float giveUpChance = 0.15f;
  float giveUpAfterSecondsMin = 3.0f;
  float giveUpAfterSecondsMax = 40.0f;
  float giveUpSecondsMin = 15.0f;
  float giveUpSecondsMax = 45.0f;
  // A hammered result button takes this many taps at most, one every other frame.
  int mostTapsOnResult = 4;
};

class ChaosPlayer {
 public:
  ChaosPlayer(rs::World& world, uint32_t seed, const AutoplayTuning& botTuning = {}, const ChaosTuning& tuning = {});

  // The pointer for this frame.
  rs::input::BotPointer Think(const rs::input::PollContext& context);

  // Careless acts started so far, for tests.
  int actCount() const { return _actCount; }

 private:
  // One careless act: presses at `at` (a tap when `pressSeconds` is 0), lifts the finger for
  // `upSeconds`, and repeats `repeats` more times (re-aiming each time for a hammered button).
  struct Act {
    bool active = false;
    bool pressed = false;
    bool hammer = false;  // re-aims at a result button before each tap
    glm::vec2 at{0.0f};
    float pressSeconds = 0.0f;
    float upSeconds = 0.0f;
    int repeats = 0;
    double pressUntil = 0.0;
    double upUntil = 0.0;
    bool endsOnFail = false;  // an idle spell that ends once the level is lost
  };

  void NoticeMoments(double now);
  void NoticeLevel(double now);
  void StartAct();
  // The next beat of the act in progress; false once it is over.
  bool Continue(double now);
  void Tap(glm::vec2 at);
  void Hold(glm::vec2 at, float seconds);
  void Idle(float seconds);
  glm::vec2 AnyPoint();
  double NextActTime(double now);

  rs::World& _world;
  ChaosTuning _tuning;
  AutoplayBot _bot;
  rs::Random _random;
  rs::input::BotPointer _pointer;
  Act _act;
  double _nextActAt = 0.0;
  uint32_t _moments = 0;
  rs::Ref<rs::Tracked> _level;  // the level scene last seen, for its give-up draw
  double _giveUpAt = -1.0;      // real clock; negative: this level is played to its end
  int _actCount = 0;
};

// Makes the world's pointer the chaos player's. It lives as long as the input source.
void InstallChaosPlayer(rs::World& world, uint32_t seed);

}  // namespace game
