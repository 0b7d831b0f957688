#pragma once
// The numbers every enemy kind shares, read from content/templates/enemy_behaviour.json: its
// walk and attack, how hits pin and push it, how it gets up, loses its helmet, dies and sinks.
// Anything missing or faulty in the installed file keeps the shipped file's value, and the fault
// is logged with its JSON path. (Each kind's own values are in targets.json.)
#include <filesystem>

namespace game {

struct EnemyBehaviourTuning {
  // Seconds before a fresh enemy's ragdoll wakes; the distance from the camera past which a
  // fully pinned ragdoll rests on its animation, and how long a hit keeps it awake; how near
  // the player an enemy stops to attack, the attack's wind-up and its damage.
  float puppetActivationSeconds = 0.0f;
  float puppetRestDistance = 0.0f;
  float puppetWakeSeconds = 0.0f;
  float attackDistance = 0.0f;
  float attackSeconds = 0.0f;
  int attackDamage = 0;
  // The horizontal distance that counts as reaching a route point; the share of a turn made a second.
  float priorityPointReach = 0.0f;
  float turnRate = 0.0f;
  // Pinning by hits; hits closer together than hitPushInterval seconds push the ragdoll once.
  float pinDamagePerHit = 0.0f;
  float hitPushInterval = 0.0f;
  float hitPushForce = 0.0f;
  float hitPushRadius = 0.0f;
  float hitPushUpwards = 0.0f;
  // Getting up: the wait, the blend back to the animation, the probe for the floor under it.
  float getUpDelay = 0.0f;
  float getUpSeconds = 0.0f;
  float floorProbeHeight = 0.0f;
  float floorProbeLength = 0.0f;
  // The helmet a hit knocks off: its blast, spin and seconds before it goes.
  float helmetForce = 0.0f;
  float helmetRadius = 0.0f;
  float helmetUpwards = 0.0f;
  float helmetSpin = 0.0f;
  float helmetLifetime = 0.0f;
  // Death: the limp muscles, the damage multiplier that makes a head shot and its pushes and
  // slow motion (real seconds), how long the body lies, how deep and how long it sinks.
  float limpMuscleSpring = 0.0f;
  float headShotMultiplier = 0.0f;
  float headShotHeadPush = 0.0f;
  float headShotHeadLift = 0.0f;
  float headShotBodyLift = 0.0f;
  float headShotSlowMoRealSeconds = 0.0f;
  float lieDeadRealSeconds = 0.0f;
  float sinkDepth = 0.0f;
  float sinkSeconds = 0.0f;
  // The fastest a hard shot throws a limb of the ragdoll, slow enough for the floor to stop it.
  float maxLimbSpeed = 0.0f;

  static constexpr const char* kFile = "templates/enemy_behaviour.json";

  // The shipped file's values.
  static const EnemyBehaviourTuning& Shipped();
  // The installed `file` read over the shipped values.
  static EnemyBehaviourTuning Load(const std::filesystem::path& file);
};

}  // namespace game
