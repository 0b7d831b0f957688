/*
 * Reads the enemy kinds, the chest and the safe from JSON into TargetTuning. One reader,
 * ReadTargets, serves both the shipped record and an installed file laid over it, so it writes
 * onto values that are already there. Plain numbers go through the tuning tables, while gear, a
 * list of records, is read by hand, with each piece checked before it joins the list.
 */
#include "game/world/target/target_tuning.h"

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/world/target/target_tuning_tables.h"
#include "platform/animation/humanoid_rig.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

using rs::shapes::Primitive;

constexpr std::array<std::pair<std::string_view, Primitive>, 5> kShapes{{{"box", Primitive::Box},
                                                                         {"sphere", Primitive::Sphere},
                                                                         {"cylinder", Primitive::Cylinder},
                                                                         {"capsule", Primitive::Capsule},
                                                                         {"cone", Primitive::Cone}}};
constexpr std::array<std::pair<std::string_view, GearColor>, 4> kGearColors{
    {{"gear", GearColor::Gear}, {"accent", GearColor::Accent}, {"skin", GearColor::Skin}, {"body", GearColor::Body}}};

// The named choice under `key` (required), or false with the choices listed.
template <typename T, size_t N>
bool ReadChoice(ContentObject& object, std::string_view key,
                const std::array<std::pair<std::string_view, T>, N>& choices, T& out) {
  // Both ways of failing, no name or an unknown one, leave `out` as it was.
  std::optional<std::string> name = object.Get<std::string>(key, Need::Required);
  if (!name) return false;
  for (const auto& [text, value] : choices) {
    if (*name == text) {
      out = value;
      return true;
    }
  }
  std::string names;
  for (const auto& choice : choices) names += (names.empty() ? "" : ", ") + std::string(choice.first);
  object.Reader().Error(object.PathOf(key), "unknown \"" + *name + "\" (" + names + ")");
  return false;
}

// Fields are combined with &= and not &&, so a fault in one does not stop the next from being
// read, and a single load reports several faults of the same piece.
bool ReadGearPiece(ContentObject& item, GearPiece& piece) {
  bool ok = item.Read("bone", piece.bone, Need::Required);
  const auto& bones = rs::anim::kHumanoidBoneNames;
  if (ok && std::find(bones.begin(), bones.end(), piece.bone) == bones.end()) {
    item.Reader().Error(item.PathOf("bone"), "no muscle named \"" + piece.bone + "\"");
    ok = false;
  }
  ok &= ReadChoice(item, "shape", kShapes, piece.shape);
  ok &= item.Read("size", piece.size, Need::Required, Above(0));
  ok &= item.Read("position", piece.position);
  ok &= item.Read("rotation", piece.rotation);
  // Without a "color" the piece keeps GearColor::Gear; a color that is given but unknown fails the
  // whole piece.
  if (item.Has("color")) ok &= ReadChoice(item, "color", kGearColors, piece.color);
  ok &= item.Read("chance", piece.chance, AtLeast(0));
  ok &= item.Read("set", piece.set);
  // The rule on the read bounds only the lower end, so the upper one is tested here: 1 passes, 1.5
  // is reported.
  if (piece.chance > 1.0f) {
    item.Reader().Error(item.PathOf("chance"), "must be from 0 to 1");
    ok = false;
  }
  return ok;
}

// A kind's "gear" replaces the shipped list whole; a faulty piece is reported and left out.
void ReadGear(ContentObject& kind, std::vector<GearPiece>& gear) {
  if (!kind.Has("gear")) return;
  // Cleared only once the key is known to be present: no "gear" keeps the earlier list, an empty
  // one leaves the kind bare, and one good piece beside a faulty one leaves a list of one.
  gear.clear();
  kind.ForEachObject("gear", Need::Optional, [&](ContentObject& item, size_t) {
    GearPiece piece;
    if (ReadGearPiece(item, piece)) gear.push_back(std::move(piece));
  });
}

void ReadEnemyKind(ContentObject&& kind, EnemyKindTuning& tuning) {
  ReadTuning(kind, kEnemyTuningTable, tuning);
  ReadGear(kind, tuning.gear);
}

void ReadTargets(ContentFile& content, TargetTuning& t) {
  ContentObject& root = content.Root();
  ReadEnemyKind(root.Object("Enemy"), t.enemy);
  ReadEnemyKind(root.Object("EnemyHelmet"), t.enemyHelmet);
  ReadEnemyKind(root.Object("EnemyHeavy"), t.enemyHeavy);
  ReadTuning(root.Object("Chest"), kMoneyBoxTuningTable, t.chest);
  ReadTuning(root.Object("Safe"), kMoneyBoxTuningTable, t.safe);
}

}  // namespace

const TargetTuning& ShippedTargetTuning() { return ShippedRecord<TargetTuning, ReadTargets>(kTargetTuningFile); }

TargetTuning ReadTargetTuning(const std::filesystem::path& file) {
  return ReadOverShipped(ShippedTargetTuning(), file, ReadTargets);
}

}  // namespace game
