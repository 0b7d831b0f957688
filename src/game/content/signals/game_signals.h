#pragma once
// The level's event hub: one per level container, thrown away with it (and with every
// subscription) when the next scene loads. Components talk through these events instead of
// knowing each other. Subscribe on creation or at start, unsubscribe on destruction: a
// SignalListener (signal_listener.h) does both from one list.
//
// OnPlayerTakeDamage, OnPlayerDead and OnStageFinish carry no traffic: the player's health
// component reports damage and death through its own events, and stages listen there.
#include "game/content/keys/weapon_key.h"
#include "game/content/keys/weapon_part_type.h"
#include "game/content/signals/enemy_hit.h"
#include "game/content/signals/feedback_kind.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

class BaseEntity;

// The entities of a stage's enemy group, valid for the raise only. A stage without enemies to
// fight (the evolve stage) raises OnStageStarted with no list at all (null).
using StageEntities = std::vector<BaseEntity*>;

class GameSignals : public rs::Tracked {
 public:
  rs::Event<> StartGame;
  rs::Event<> StartLevel;
  rs::Event<> OnLevelStarted;
  rs::Event<> OnLevelFailed;
  rs::Event<> OnLevelSucceed;
  rs::Event<> OnPlayerWeaponChanged;
  rs::Event<> OnPlayerWeaponUpgraded;
  rs::Event<> OnPlayerWeaponFired;
  rs::Event<> OnPlayerWeaponReload;
  rs::Event<> OnPlayerWeaponReloadStart;
  rs::Event<WeaponKey, WeaponPartType> OnPlayerWeaponDataUpgraded;
  rs::Event<WeaponKey> OnPlayerWeaponEvolved;  // the new weapon
  rs::Event<> OnPlayerTakeDamage;
  rs::Event<> OnPlayerDead;
  rs::Event<BaseEntity*> OnEnemyDied;
  // Every hit a living enemy takes, after its health and death have been settled.
  rs::Event<EnemyHit> OnEnemyHit;
  // Something shown in answer to the player (a hit marker, a coin tick, ...).
  rs::Event<FeedbackKind> OnFeedbackShown;
  rs::Event<BaseEntity*> OnChestBoxTakeDamage;
  rs::Event<BaseEntity*> OnChestBoxDie;
  // A collected coin reached the money counter (and was credited).
  rs::Event<> OnCoinArrived;
  // Pointer positions on the screen in pixels, z = 0.
  rs::Event<glm::vec3> OnFireRequestDown;
  rs::Event<glm::vec3> OnFireRequestUp;
  rs::Event<glm::vec3> OnFireRequestHolding;
  rs::Event<const StageEntities*> OnStageStarted;
  rs::Event<> OnStageSucceed;
  rs::Event<> OnStageFinish;
  rs::Event<> OnNextLevelClick;
  rs::Event<> OnTryAgainClick;
  rs::Event<> OnWeaponUpgradePanelVisibile;
  rs::Event<> OnWeaponUpgradePanelHidden;
  rs::Event<> OnNewUpgradeAvailable;
};

}  // namespace game
