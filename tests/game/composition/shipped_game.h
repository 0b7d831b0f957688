#pragma once
// The shipped game in a world of its own, as the level tests build it: saves and preferences in
// a temporary folder, the shared randomness seeded, the runtime systems (drawing with
// `renderer` when one is given), the shipped content, the game's templates and an empty
// Boot scene for a finished level to go back to. Load builds a level from its text and loads it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/composition/game_templates.h"
#include "game/composition/level_text_scene.h"
#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_documents.h"
#include "game/content/reading/content_path.h"
#include "platform/core/world.h"
#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"
#include "platform/random/random.h"
#include "platform/render/render_backend.h"

namespace game::test {

struct ShippedGame {
  rs::testing::TempFolder folder;
  GameDocuments assets;
  rs::World world;

  explicit ShippedGame(std::unique_ptr<rs::RenderBackend> renderer = nullptr) {
    rs::Random::Shared().Seed(7);
    rs::DataFolder::Set(folder.Path());
    rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
    RuntimeSystemsOptions options;
    options.renderer = std::move(renderer);
    AddRuntimeSystems(world, std::move(options));
    assets.Load(ContentPath(""));
    RegisterGameTemplates(world.Templates());
    world.Scenes().Add("Boot", [](rs::World&) {});
  }

  // The level `text` describes, as the scene Test, loaded; a text that is no level fails the test.
  void Load(const std::string& text) {
    ASSERT_TRUE(AddLevelScene(world, assets, text));
    world.LoadScene("Test");
  }
};

}  // namespace game::test
