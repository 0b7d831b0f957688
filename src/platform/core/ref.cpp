#include "platform/core/ref.h"

#include <vector>

namespace rs {
namespace {

// Slot 0 is never handed out, so a default Ref (slot 0, generation 0) never matches.
struct SlotTable {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> freeSlots;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

// Generations of live slots are odd, of free slots even: a freed slot never matches an old Ref.
bool SlotMatches(uint32_t slot, uint32_t generation) {
  const auto& gens = Table().generations;
  return slot < gens.size() && gens[slot] == generation;
}

}  // namespace

bool TrackedSlot::Matches() const { return SlotMatches(_slot, _generation); }

Tracked::Tracked() {
  SlotTable& table = Table();
  if (table.freeSlots.empty()) {
    _slot = static_cast<uint32_t>(table.generations.size());
    table.generations.push_back(1);
  } else {
    _slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    table.generations[_slot] += 1;
  }
  _generation = table.generations[_slot];
}

Tracked::~Tracked() { Untrack(); }

bool Tracked::IsAlive() const { return SlotMatches(_slot, _generation); }

void Tracked::Renew() {
  if (!IsAlive()) return;
  Table().generations[_slot] += 2;  // still odd: live
  _generation = Table().generations[_slot];
}

void Tracked::Untrack() {
  if (!IsAlive()) return;
  SlotTable& table = Table();
  table.generations[_slot] += 1;
  table.freeSlots.push_back(_slot);
}

}  // namespace rs
