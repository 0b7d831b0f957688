/*
 * Turns what is on screen into one pointer state per frame. Think works down a fixed order: finish
 * a hold, release a tap, answer a prompt, follow a lesson, work the upgrade screen, then shoot;
 * the first step that applies returns, so later ones wait their turn. The steps share _pointer,
 * which persists between frames, and _nextTapTime, which spaces out the presses. Tap pacing and
 * reactions run on the poll's real time, while weapon cooldown runs on game time.
 */
#include "game/bot/autoplay_bot.h"

#include <memory>

#include "game/bot/bot_prompts.h"
#include "game/bot/bot_tutorial.h"
#include "game/bot/bot_upgrades.h"
#include "game/flow/levels/level_dice.h"
#include "game/world/player/player_gun_controller.h"
#include "game/world/weapon/weapon_root.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/render/virtual_camera_system.h"

namespace game {

AutoplayBot::AutoplayBot(rs::World& world, uint32_t seed, const AutoplayTuning& tuning, const BotHandicaps& handicaps)
    : _world(world), _tuning(tuning), _random(seed), _handicap(handicaps, seed), _sight(world, tuning) {}

rs::input::BotPointer AutoplayBot::Think(const rs::input::PollContext& context) {
  FollowRolls();
  const double now = context.realTime;
  // A hold on an upgrade slot lasts until its level is bought.
  if (_holding) {
    // Tested before the tap release below, which would otherwise lift the finger one frame into
    // the hold.
    if (KeepHolding(_world, _holding.Get()) && !_handicap.LetsGo(_heldAt, now)) return _pointer;
    _holding.Reset();
    _pointer.held = false;
    // The pause counts from the release here, whereas Press counts it from the press.
    _nextTapTime = now + _random.Range(_tuning.tapIntervalMin, _tuning.tapIntervalMax);
    return _pointer;
  }
  // A tap is a press on one frame and its release on the next.
  if (_pointer.held) {
    _pointer.held = false;
    return _pointer;
  }

  if (std::optional<BotPress> prompt = FindPromptPress(_world)) {
    if (Reacted(prompt->what.Get(), now) && now >= _nextTapTime) return Press(prompt->screen, now);
    return _pointer;
  }
  if (std::optional<BotLessonMove> lesson = FindLessonMove(_world)) {
    if (lesson->move && Reacted(lesson->pointedAt.Get(), now) && now >= _nextTapTime) return Act(*lesson->move, now);
    // A lesson in sight blocks upgrades and shots even when it offers no move yet.
    return _pointer;
  }
  // Reached only with no prompt or lesson in sight, so one that returns must wait out the reaction
  // time again.
  _seen.Reset();

  if (now < _nextTapTime || WaitingForStart(_world)) return _pointer;
  if (std::optional<BotUpgradeMove> move = FindUpgradeMove(_world, _handicap.OpensUpgradesAlone()))
    return Act(*move, now);
  if (UpgradeScreenOpen(_world)) return _pointer;
  WeaponRoot* weapon = ReadyWeapon(now);
  const rs::Camera* camera = _world.System<rs::VirtualCameraSystem>().ActiveCamera();
  if (!weapon || !camera) return _pointer;
  const std::optional<BotShot> shot = _sight.BestShot(*camera);
  if (!shot) {
    // Puts off the next search for a target, so an empty view is not searched every frame.
    _nextTapTime = now + _tuning.lookAgainSeconds;
    return _pointer;
  }
  // Set on the game clock, so slowed time stretches the wait along with the fight.
  _nextShotGameTime = _world.GetClock().GameTime() + weapon->weaponStats.fireCooldown;
  ++_shotCount;
  const glm::vec2 aimed = Aim(*camera, *shot);
  const glm::vec2 screen = _handicap.Shot(aimed, shot->isHead);
  Tally(*camera, *shot, screen, screen != aimed);
  return Press(screen, now);
}

void AutoplayBot::FollowRolls() {
  // The count starts at 0, so the constructor's seed stays in use until the first roll.
  if (!_dice || _dice->rolls() == _rollsSeen) return;
  _rollsSeen = _dice->rolls();
  _random.Seed(_dice->seed());
  _handicap.Reseed(_dice->seed());
}

rs::input::BotPointer AutoplayBot::Act(const BotUpgradeMove& move, double now) {
  if (move.kind == BotUpgradeMove::Kind::Tap) return Press(move.screen, now);
  _holding = move.slot;
  _heldAt = now;
  _pointer.held = true;
  _pointer.position = move.screen;
  return _pointer;
}

void AutoplayBot::LetGo() {
  _holding.Reset();
  _pointer.held = false;
}

bool AutoplayBot::Reacted(rs::Tracked* what, double now) {
  // A different target restarts the wait: first seen at 10.0 with reactionSeconds 0.5, it returns
  // true from 10.5 on.
  if (!(_seen == what)) {
    _seen = what;
    _seenAt = now;
  }
  return now - _seenAt >= _tuning.reactionSeconds;
}

rs::input::BotPointer AutoplayBot::Press(glm::vec2 screen, double now) {
  _pointer.held = true;
  _pointer.position = screen;
  _nextTapTime = now + _random.Range(_tuning.tapIntervalMin, _tuning.tapIntervalMax);
  return _pointer;
}

WeaponRoot* AutoplayBot::ReadyWeapon(double now) {
  const auto* gun = _world.FindComponent<PlayerGunController>();
  if (!gun || !gun->isCombatStance()) return nullptr;
  WeaponRoot* weapon = gun->currentWeapon.Get();
  if (!weapon || !_handicap.NoticedReload(weapon->isReloading(), now)) return nullptr;
  const rs::Clock& clock = _world.GetClock();
  // At a time scale of zero the bot holds fire even if the cooldown has already run out.
  if (clock.TimeScale() <= 0.0f || clock.GameTime() < _nextShotGameTime) return nullptr;
  return weapon;
}

// A small scatter, kept only while it still lands on the target.
glm::vec2 AutoplayBot::Aim(const rs::Camera& camera, const BotShot& shot) {
  const glm::vec2 scattered = shot.screen + _random.InsideUnitCircle() * _tuning.aimJitterPixels;
  const rs::SceneObject* target = shot.target.Get();
  // Falls back to the unscattered point when the target is gone or something else would be hit
  // first.
  return target && _sight.HitsFirst(camera, scattered, *target) ? scattered : shot.screen;
}

// A shot the aim kept on its target lands there; one a handicap moved is looked at again.
void AutoplayBot::Tally(const rs::Camera& camera, const BotShot& shot, glm::vec2 screen, bool moved) {
  if (moved) {
    const rs::SceneObject* target = shot.target.Get();
    if (target && _sight.HitsFirst(camera, screen, *target)) ++_hitCount;
    return;
  }
  ++_hitCount;
  if (shot.isHead) ++_headHitCount;
}

std::shared_ptr<const AutoplayBot> InstallAutoplayBot(rs::World& world, uint32_t seed, const AutoplayTuning& tuning,
                                                      const BotHandicaps& handicaps,
                                                      std::shared_ptr<const LevelDice> dice) {
  auto bot = std::make_shared<AutoplayBot>(world, seed, tuning, handicaps);
  bot->FollowDice(std::move(dice));
  // The lambda's copy of the pointer keeps the bot alive; the returned handle is const, so its
  // holder cannot call Think.
  world.System<rs::input::InputSystem>().SetSource(std::make_shared<rs::input::BotInputSource>(
      [bot](const rs::input::PollContext& context) { return bot->Think(context); }));
  return bot;
}

}  // namespace game
