#pragma once
// The effects the game plays, by the names content/audio/sounds.json defines them under.
#include "game/content/keys/weapon_key.h"

#include <array>
#include <string_view>

namespace game::sound {

inline constexpr std::string_view kShotPistol = "shot_pistol";
inline constexpr std::string_view kShotShotgun = "shot_shotgun";
inline constexpr std::string_view kShotRifle = "shot_rifle";
inline constexpr std::string_view kRocketLaunch = "rocket_launch";
inline constexpr std::string_view kBlast = "blast";
inline constexpr std::string_view kHitBody = "hit_body";
inline constexpr std::string_view kHitHead = "hit_head";
inline constexpr std::string_view kHitWood = "hit_wood";
inline constexpr std::string_view kHitMetal = "hit_metal";
inline constexpr std::string_view kEnemyDeath = "enemy_death";
inline constexpr std::string_view kCoinThrow = "coin_throw";
inline constexpr std::string_view kCoinCollect = "coin_collect";
// The upgrade screen's: one step of a hold-to-spend, a part bought, a weapon evolved.
inline constexpr std::string_view kSpendTick = "spend_tick";
inline constexpr std::string_view kPurchase = "purchase";
inline constexpr std::string_view kEvolve = "evolve";
inline constexpr std::string_view kPlayerHurt = "player_hurt";
inline constexpr std::string_view kLevelWon = "level_won";
inline constexpr std::string_view kLevelFailed = "level_failed";
inline constexpr std::string_view kUiPress = "ui_press";

inline constexpr std::array kAll{kShotPistol, kShotShotgun, kShotRifle,   kRocketLaunch, kBlast,
                                 kHitBody,    kHitHead,     kHitWood,     kHitMetal,     kEnemyDeath,
                                 kCoinThrow,  kCoinCollect, kSpendTick,   kPurchase,     kEvolve,
                                 kPlayerHurt, kLevelWon,    kLevelFailed, kUiPress};

// The music loops: under a fight, and the calmer one of the start and upgrade screens.
inline constexpr std::string_view kMusicFight = "fight";
inline constexpr std::string_view kMusicCalm = "calm";

// Each weapon's own shot.
constexpr std::string_view ShotSound(WeaponKey weapon) {
  switch (weapon) {
    case WeaponKey::SHOTGUN:
      return kShotShotgun;
    case WeaponKey::ASSAULT_RIFLE:
      return kShotRifle;
    default:
      return kShotPistol;
  }
}

}  // namespace game::sound
