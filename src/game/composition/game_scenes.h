#pragma once
// The game's scenes: the boot scene at build index 0, whose loader picks the level the saved
// progress has reached, and one scene per name of the level list, built from its level file.
#include <memory>

#include "platform/core/world.h"

namespace game {

struct GameDocuments;
class LevelDice;

inline constexpr const char* kBootSceneName = "Boot";

// `assets` must outlive the world's scenes (the app keeps them for the whole run). With `dice`
// (a seeded run), every level scene rolls them for its level as it is built.
void RegisterGameScenes(rs::World& world, GameDocuments& assets, std::shared_ptr<LevelDice> dice = nullptr);

}  // namespace game
