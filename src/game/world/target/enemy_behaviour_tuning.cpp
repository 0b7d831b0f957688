/*
 * Fills the shared enemy numbers from JSON. One table ties names in the file to members and their
 * permitted ranges, and one reader applies it both to the shipped file and to an installed file
 * laid over it. Load therefore depends on Shipped for its starting values.
 */
#include "game/world/target/enemy_behaviour_tuning.h"

#include <tuple>

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

namespace game {

namespace {

// Each row gives the JSON name, the member it fills and the range it must lie in. Durations go up
// to 600 seconds, other amounts up to 1000000. An attackSeconds of 700 in the installed file is
// thus a fault, and the shipped value stays. Renaming a key here means renaming it in the JSON
// too.
constexpr std::tuple kEnemyBehaviourTuningTable{
    TuningValue("puppetActivationSeconds", &EnemyBehaviourTuning::puppetActivationSeconds, Between(0, 600)),
    TuningValue("puppetRestDistance", &EnemyBehaviourTuning::puppetRestDistance, Between(0, 1000000)),
    TuningValue("puppetWakeSeconds", &EnemyBehaviourTuning::puppetWakeSeconds, Between(0, 600)),
    TuningValue("attackDistance", &EnemyBehaviourTuning::attackDistance, Between(0, 1000000)),
    TuningValue("attackSeconds", &EnemyBehaviourTuning::attackSeconds, Between(0, 600)),
    TuningValue("attackDamage", &EnemyBehaviourTuning::attackDamage, Between(0, 1000000)),
    TuningValue("priorityPointReach", &EnemyBehaviourTuning::priorityPointReach, Between(0, 1000000)),
    TuningValue("turnRate", &EnemyBehaviourTuning::turnRate, Between(0, 1000000)),
    TuningValue("pinDamagePerHit", &EnemyBehaviourTuning::pinDamagePerHit, Between(0, 1000000)),
    TuningValue("hitPushInterval", &EnemyBehaviourTuning::hitPushInterval, Between(0, 600)),
    TuningValue("hitPushForce", &EnemyBehaviourTuning::hitPushForce, Between(0, 1000000)),
    TuningValue("hitPushRadius", &EnemyBehaviourTuning::hitPushRadius, Between(0, 1000000)),
    TuningValue("hitPushUpwards", &EnemyBehaviourTuning::hitPushUpwards, Between(0, 1000000)),
    TuningValue("getUpDelay", &EnemyBehaviourTuning::getUpDelay, Between(0, 600)),
    TuningValue("getUpSeconds", &EnemyBehaviourTuning::getUpSeconds, Between(0, 600)),
    TuningValue("floorProbeHeight", &EnemyBehaviourTuning::floorProbeHeight, Between(0, 1000000)),
    TuningValue("floorProbeLength", &EnemyBehaviourTuning::floorProbeLength, Between(0, 1000000)),
    TuningValue("helmetForce", &EnemyBehaviourTuning::helmetForce, Between(0, 1000000)),
    TuningValue("helmetRadius", &EnemyBehaviourTuning::helmetRadius, Between(0, 1000000)),
    TuningValue("helmetUpwards", &EnemyBehaviourTuning::helmetUpwards, Between(0, 1000000)),
    TuningValue("helmetSpin", &EnemyBehaviourTuning::helmetSpin, Between(0, 1000000)),
    TuningValue("helmetLifetime", &EnemyBehaviourTuning::helmetLifetime, Between(0, 600)),
    TuningValue("limpMuscleSpring", &EnemyBehaviourTuning::limpMuscleSpring, Between(0, 1000000)),
    TuningValue("headShotMultiplier", &EnemyBehaviourTuning::headShotMultiplier, Between(0, 1000000)),
    TuningValue("headShotHeadPush", &EnemyBehaviourTuning::headShotHeadPush, Between(0, 1000000)),
    TuningValue("headShotHeadLift", &EnemyBehaviourTuning::headShotHeadLift, Between(0, 1000000)),
    TuningValue("headShotBodyLift", &EnemyBehaviourTuning::headShotBodyLift, Between(0, 1000000)),
    TuningValue("headShotSlowMoRealSeconds", &EnemyBehaviourTuning::headShotSlowMoRealSeconds, Between(0, 600)),
    TuningValue("lieDeadRealSeconds", &EnemyBehaviourTuning::lieDeadRealSeconds, Between(0, 600)),
    TuningValue("sinkDepth", &EnemyBehaviourTuning::sinkDepth, Between(0, 1000000)),
    TuningValue("sinkSeconds", &EnemyBehaviourTuning::sinkSeconds, Between(0, 600)),
};

// Has the signature both loaders below take, so shipped and installed values are held to the same
// names and ranges.
void ReadEnemyBehaviour(ContentFile& content, EnemyBehaviourTuning& tuning) {
  ReadTuning(content.Root(), kEnemyBehaviourTuningTable, tuning);
}

}  // namespace

// Returns a reference to a const record; each Enemy copies it into its own behaviour, so changing
// one enemy's numbers leaves the others alone.
const EnemyBehaviourTuning& EnemyBehaviourTuning::Shipped() {
  return ShippedRecord<EnemyBehaviourTuning, ReadEnemyBehaviour>(kFile);
}

// The result is a separate value and the shipped record stays as it was. An installed file that
// names only moved values, say turnRate, yields the shipped numbers for the rest.
EnemyBehaviourTuning EnemyBehaviourTuning::Load(const std::filesystem::path& file) {
  return ReadOverShipped(Shipped(), file, ReadEnemyBehaviour);
}

}  // namespace game
