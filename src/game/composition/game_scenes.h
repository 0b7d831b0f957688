#pragma once
// The game's scenes: the boot scene at build index 0, whose loader picks the level the saved
// progress has reached, and one scene per name of the level list, built from its level file.
#include "platform/core/world.h"

namespace game {

struct GameDocuments;

inline constexpr const char* kBootSceneName = "Boot";

// `assets` must outlive the world's scenes (the app keeps them for the whole run).
void RegisterGameScenes(rs::World& world, GameDocuments& assets);

}  // namespace game
