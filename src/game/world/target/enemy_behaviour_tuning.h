#pragma once
// The numbers every enemy kind shares, read from content/templates/enemy_behaviour.json: its
// walk and attack, how hits pin and push it, how it gets up, loses its helmet, dies and sinks.
// Anything missing or faulty in the installed file keeps the shipped file's value, and the fault
// is logged with its JSON path. (Each kind's own values are in targets.json.)
#include <filesystem>

#include "game/content/tables/tuning_table.h"

namespace game {

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_ENEMY_BEHAVIOUR_TUNING(ROW)                                                                          \
  /* Seconds before a fresh enemy's ragdoll wakes; the distance from the camera past which a fully pinned ragdoll \
   * rests on its animation, and how long a hit keeps it awake; how near the player an enemy stops to attack, the \
   * attack's wind-up and its damage. */                                                                          \
  ROW(float, puppetActivationSeconds, 0.0f, Tuned(Between(0, 600)))                                               \
  ROW(float, puppetRestDistance, 0.0f, Tuned(Between(0, 1000000)))                                                \
  ROW(float, puppetWakeSeconds, 0.0f, Tuned(Between(0, 600)))                                                     \
  ROW(float, attackDistance, 0.0f, Tuned(Between(0, 1000000)))                                                    \
  ROW(float, attackSeconds, 0.0f, Tuned(Between(0, 600)))                                                         \
  ROW(int, attackDamage, 0, Tuned(Between(0, 1000000)))                                                           \
  /* The horizontal distance that counts as reaching a route point; the share of a turn made a second. */         \
  ROW(float, priorityPointReach, 0.0f, Tuned(Between(0, 1000000)))                                                \
  ROW(float, turnRate, 0.0f, Tuned(Between(0, 1000000)))                                                          \
  /* Pinning by hits; hits closer together than hitPushInterval seconds push the ragdoll once. */                 \
  ROW(float, pinDamagePerHit, 0.0f, Tuned(Between(0, 1000000)))                                                   \
  ROW(float, hitPushInterval, 0.0f, Tuned(Between(0, 600)))                                                       \
  ROW(float, hitPushForce, 0.0f, Tuned(Between(0, 1000000)))                                                      \
  ROW(float, hitPushRadius, 0.0f, Tuned(Between(0, 1000000)))                                                     \
  ROW(float, hitPushUpwards, 0.0f, Tuned(Between(0, 1000000)))                                                    \
  /* Getting up: the wait, the blend back to the animation, the probe for the floor under it. */                  \
  ROW(float, getUpDelay, 0.0f, Tuned(Between(0, 600)))                                                            \
  ROW(float, getUpSeconds, 0.0f, Tuned(Between(0, 600)))                                                          \
  ROW(float, floorProbeHeight, 0.0f, Tuned(Between(0, 1000000)))                                                  \
  ROW(float, floorProbeLength, 0.0f, Tuned(Between(0, 1000000)))                                                  \
  /* The helmet a hit knocks off: its blast, spin and seconds before it goes. */                                  \
  ROW(float, helmetForce, 0.0f, Tuned(Between(0, 1000000)))                                                       \
  ROW(float, helmetRadius, 0.0f, Tuned(Between(0, 1000000)))                                                      \
  ROW(float, helmetUpwards, 0.0f, Tuned(Between(0, 1000000)))                                                     \
  ROW(float, helmetSpin, 0.0f, Tuned(Between(0, 1000000)))                                                        \
  ROW(float, helmetLifetime, 0.0f, Tuned(Between(0, 600)))                                                        \
  /* Death: the limp muscles, the damage multiplier that makes a head shot and its pushes and slow motion (real   \
   * seconds), how long the body lies, how deep and how long it sinks. */                                         \
  ROW(float, limpMuscleSpring, 0.0f, Tuned(Between(0, 1000000)))                                                  \
  ROW(float, headShotMultiplier, 0.0f, Tuned(Between(0, 1000000)))                                                \
  ROW(float, headShotHeadPush, 0.0f, Tuned(Between(0, 1000000)))                                                  \
  ROW(float, headShotHeadLift, 0.0f, Tuned(Between(0, 1000000)))                                                  \
  ROW(float, headShotBodyLift, 0.0f, Tuned(Between(0, 1000000)))                                                  \
  ROW(float, headShotSlowMoRealSeconds, 0.0f, Tuned(Between(0, 600)))                                             \
  ROW(float, lieDeadRealSeconds, 0.0f, Tuned(Between(0, 600)))                                                    \
  ROW(float, sinkDepth, 0.0f, Tuned(Between(0, 1000000)))                                                         \
  ROW(float, sinkSeconds, 0.0f, Tuned(Between(0, 600)))                                                           \
  /* The fastest a hard shot throws a limb of the ragdoll, slow enough for the floor to stop it. */               \
  ROW(float, maxLimbSpeed, 0.0f, Tuned(Above(0).AtMost(1000)))

struct EnemyBehaviourTuning {
  GAME_ENEMY_BEHAVIOUR_TUNING(GAME_TUNING_MEMBER)
  static constexpr const char* kFile = "templates/enemy_behaviour.json";

  // The shipped file's values.
  static const EnemyBehaviourTuning& Shipped();
  // The installed `file` read over the shipped values.
  static EnemyBehaviourTuning Load(const std::filesystem::path& file);
};

}  // namespace game
