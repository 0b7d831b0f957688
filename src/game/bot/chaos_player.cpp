/*
 * Decides each frame whether the pointer follows the autoplay bot or a careless act. Think notes a
 * new level and newly begun moments, lets an act in progress go on, then considers giving up or
 * starting an act, and otherwise asks the bot. Both sides write the shared _pointer, so an act
 * starts from the finger state the last frame left. Tap, Hold and Idle only fill in _act; Continue
 * steps it. The draws here share one generator, so adding or reordering a draw changes the rest of
 * the run.
 */
#include "game/bot/chaos_player.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "game/bot/bot_prompts.h"
#include "game/bot/bot_upgrades.h"
#include "game/bot/chaos_moments.h"
#include "game/flow/levels/level_root.h"
#include "game/hud/panels/fail_panel.h"
#include "game/hud/panels/success_panel.h"
#include "game/upgrade/screen/hold_button.h"
#include "game/upgrade/screen/mode_switch_button.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/button.h"

namespace game {

namespace {

// Its own stream, apart from the bot's aim, so that the bot's draws stay what they were.
constexpr uint32_t kChaosStream = 0x9E3779B9u;

// The centre of one of `widgets` on show, picked at random.
template <typename T>
std::optional<glm::vec2> PickOnShow(const std::vector<T*>& widgets, rs::Random& random) {
  std::vector<glm::vec2> points;
  for (const T* widget : widgets)
    if (std::optional<glm::vec2> at = ScreenPoint(*widget)) points.push_back(*at);
  if (points.empty()) return std::nullopt;
  // Relies on the integer Range leaving out its upper end: three points must give index 0, 1 or 2.
  return points[static_cast<size_t>(random.Range(0, static_cast<int>(points.size())))];
}

template <typename T>
std::optional<glm::vec2> PickOnShow(const rs::World& world, rs::Random& random) {
  std::vector<T*> widgets;
  world.FindComponents(widgets);
  return PickOnShow(widgets, random);
}

// The buttons of the result panels on show: TRY AGAIN, NEXT.
std::optional<glm::vec2> PickResultButton(const rs::World& world, rs::Random& random) {
  std::vector<rs::ui::Button*> buttons;
  if (const auto* success = world.FindComponent<SuccessPanel>())
    if (auto* button = success->Object().GetComponentInChildren<rs::ui::Button>()) buttons.push_back(button);
  if (const auto* fail = world.FindComponent<FailPanel>())
    if (auto* button = fail->Object().GetComponentInChildren<rs::ui::Button>()) buttons.push_back(button);
  return PickOnShow(buttons, random);
}

}  // namespace

ChaosPlayer::ChaosPlayer(rs::World& world, uint32_t seed, const AutoplayTuning& botTuning, const ChaosTuning& tuning)
    : _world(world), _tuning(tuning), _bot(world, seed, botTuning), _random(seed ^ kChaosStream) {
  // The first gap counts from zero on the real clock, not from the first Think.
  _nextActAt = NextActTime(0.0);
}

double ChaosPlayer::NextActTime(double now) {
  // Acts come at random like raindrops: exponential gaps around the mean.
  const float u = std::min(_random.Value01(), 0.999f);
  // The cap on u keeps the logarithm away from zero. With a mean of 4, u = 0.5 gives a gap of
  // about 2.8 seconds and the cap about 27.6.
  return now - _tuning.meanSecondsBetweenActs * std::log(1.0f - u);
}

rs::input::BotPointer ChaosPlayer::Think(const rs::input::PollContext& context) {
  const double now = context.realTime;
  NoticeLevel(now);
  NoticeMoments(now);
  // The bot does not think while an act runs. Once Continue reports the end, the same frame falls
  // through to the bot or to a new act.
  if (_act.active && Continue(now)) return _pointer;
  _act.active = false;

  // A due spell waits until the start is past and the bot is idle; clearing the time first keeps
  // it to one spell per level.
  if (_giveUpAt >= 0.0 && now >= _giveUpAt && !WaitingForStart(_world) && _bot.isIdle()) {
    _giveUpAt = -1.0;
    Idle(_random.Range(_tuning.giveUpSecondsMin, _tuning.giveUpSecondsMax));
    // Must follow Idle, which resets the whole act.
    _act.endsOnFail = true;
    return _pointer;
  }
  // An overdue act stays due while the bot is busy: each such frame has a 0.3 chance of
  // interrupting it, and a full act starts once the bot is idle.
  if (now >= _nextActAt) {
    if (_bot.isIdle()) {
      StartAct();
      _nextActAt = NextActTime(now);
      if (_act.active) {
        ++_actCount;
        Continue(now);
        return _pointer;
      }
    } else if (_random.Value01() < 0.3f) {
      // Lifts the finger off whatever the bot holds, for a moment.
      _bot.LetGo();
      _nextActAt = NextActTime(now);
      ++_actCount;
      Idle(_random.Range(0.05f, 0.6f));
      Continue(now);
      return _pointer;
    }
  }
  // Stored as well as returned, since NoticeMoments and Continue read from it whether the finger
  // is down.
  _pointer = _bot.Think(context);
  return _pointer;
}

void ChaosPlayer::NoticeLevel(double now) {
  auto* root = _world.FindComponent<LevelRoot>();
  // One draw per LevelRoot; while none is found, the previous draw stands.
  if (!root || _level == root) return;
  _level = root;
  _giveUpAt = _random.Value01() < _tuning.giveUpChance
                  ? now + _random.Range(_tuning.giveUpAfterSecondsMin, _tuning.giveUpAfterSecondsMax)
                  : -1.0;
}

void ChaosPlayer::NoticeMoments(double now) {
  const uint32_t moments = CurrentChaosMoments(_world);
  // Keeps only bits that were off last frame: with a reload (4) going on and a lesson (1)
  // starting, 5 & ~4 leaves 1.
  const uint32_t begun = moments & ~_moments;
  _moments = moments;
  if (!begun) return;
  // Needs the finger up, or the first press would run on from the old one with no lift between
  // them.
  if (begun & kChaosResult && !_pointer.held && _bot.isIdle() && _random.Value01() < _tuning.momentActChance) {
    // The panel's button, the moment it shows, again and again (a spell of doing nothing ends).
    _act = {};
    _act.active = true;
    _act.hammer = true;
    // Counts the taps after the first: with a limit of 4 this draws 1 to 3, so two to four taps in
    // all.
    _act.repeats = _random.Range(1, _tuning.mostTapsOnResult);
    _act.upSeconds = 0.0f;
    ++_actCount;
    return;
  }
  // Can only bring the next act forward, never put it off.
  if (_random.Value01() < _tuning.momentActChance)
    _nextActAt = std::min(_nextActAt, now + _random.Range(0.0f, _tuning.momentActWithinSeconds));
}

void ChaosPlayer::StartAct() {
  // Of twelve equal draws, 0 to 2 tap any point, 3 to 5 a button, 6 to 8 hold, 9 and 10 tap the
  // mode switch and 11 idles. With no such widget on show, any point serves.
  const int kind = _random.Range(0, 12);
  if (kind < 3) return Tap(AnyPoint());
  if (kind < 6) {
    if (std::optional<glm::vec2> at = PickOnShow<rs::ui::Button>(_world, _random)) return Tap(*at);
    return Tap(AnyPoint());
  }
  if (kind < 9) {
    if (std::optional<glm::vec2> at = PickOnShow<HoldButton>(_world, _random))
      return Hold(*at, _random.Range(0.02f, _tuning.longestHoldSeconds));
    return Hold(AnyPoint(), _random.Range(0.02f, _tuning.longestHoldSeconds));
  }
  if (kind < 11) {
    // Opens or closes the upgrade screen, whatever goes on.
    if (std::optional<glm::vec2> at = PickOnShow<ModeSwitchButton>(_world, _random)) return Tap(*at);
    return Tap(AnyPoint());
  }
  Idle(_random.Range(0.2f, 1.5f));
}

// A zero-length press still lasts until the next Think, because Continue presses and lifts in
// separate calls.
void ChaosPlayer::Tap(glm::vec2 at) { Hold(at, 0.0f); }

void ChaosPlayer::Hold(glm::vec2 at, float seconds) {
  _act = {};
  _act.active = true;
  _act.at = at;
  _act.pressSeconds = seconds;
  _act.upSeconds = 0.0f;
}

void ChaosPlayer::Idle(float seconds) {
  _act = {};
  _act.active = true;
  _act.pressed = true;  // the finger stays up from the start
  _pointer.held = false;
  _act.upSeconds = seconds;
  // Negative means not timed yet: Idle has no clock, so Continue sets the end on its first step.
  _act.upUntil = -1.0;
}

// Reads the phase from `pressed` and the pointer's `held`: not pressed yet, finger down, or finger
// up and waiting.
bool ChaosPlayer::Continue(double now) {
  if (!_act.pressed) {
    if (_act.hammer) {
      std::optional<glm::vec2> at = PickResultButton(_world, _random);
      // The panel has gone, so the remaining taps are dropped.
      if (!at) return false;
      _act.at = *at;
    }
    _act.pressed = true;
    _act.pressUntil = now + _act.pressSeconds;
    _pointer.held = true;
    _pointer.position = _act.at;
    return true;
  }
  if (_pointer.held) {
    if (now < _act.pressUntil) return true;
    _pointer.held = false;
    _act.upUntil = now + _act.upSeconds;
    return true;
  }
  if (_act.upUntil < 0.0) _act.upUntil = now + _act.upSeconds;
  if (_act.endsOnFail && _world.FindComponent<FailPanel>()) return false;
  if (now < _act.upUntil) return true;
  if (_act.repeats <= 0) return false;
  --_act.repeats;
  _act.pressed = false;
  // Goes one level deep at most: with `pressed` cleared, the call either presses or ends the act.
  return Continue(now);
}

glm::vec2 ChaosPlayer::AnyPoint() {
  const rs::Screen& screen = _world.GetScreen();
  return {_random.Range(0.0f, static_cast<float>(screen.width)),
          _random.Range(0.0f, static_cast<float>(screen.height))};
}

// Both tunings stay at their defaults. The world must outlive the input source, as the player
// keeps a plain reference to it.
void InstallChaosPlayer(rs::World& world, uint32_t seed) {
  auto player = std::make_shared<ChaosPlayer>(world, seed);
  world.System<rs::input::InputSystem>().SetSource(std::make_shared<rs::input::BotInputSource>(
      [player](const rs::input::PollContext& context) { return player->Think(context); }));
}

}  // namespace game
