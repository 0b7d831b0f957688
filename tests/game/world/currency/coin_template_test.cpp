// The coin template and its tuning file.
#include <gtest/gtest.h>

#include <fstream>

#include "game/content/reading/content_path.h"
#include "game/world/currency/coin_tuning.h"
#include "game/world/currency/currency_templates.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace game {
namespace {

// Compares two coins spawned from the registered template for what they share, then feeds the
// tuning loader faulty files and the shipped one. A log capture opened before each load shows
// whether it stayed silent or gave one error. The tests share no state.
TEST(CoinTemplate, IsAGoldCoinWithoutAColliderSharingOneModel) {
  rs::log::Capture log;
  rs::World world;
  RegisterCurrencyTemplates(world.Templates());
  rs::SceneObject* a = world.Spawn(kCoinTemplate);
  rs::SceneObject* b = world.Spawn(kCoinTemplate);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Name(), "Coin");
  const rs::MeshRenderer* renderer = a->GetComponent<rs::MeshRenderer>();
  ASSERT_TRUE(renderer && renderer->model);
  EXPECT_EQ(renderer->model, b->GetComponent<rs::MeshRenderer>()->model);
  ASSERT_EQ(renderer->model->parts.size(), 2u);
  EXPECT_EQ(renderer->model->parts[0].material->Name(), "Coin");
  EXPECT_EQ(a->GetComponentInChildren<rs::physics::Collider>(), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(CoinTuning, FaultsAreReportedWithTheirPathAndKeepTheBuiltInValues) {
  rs::testing::TempFolder folder;
  const CoinTuning& defaults = CoinTuning::Shipped();
  struct Case {
    const char* text;
    const char* logged;
  };
  // Each text holds one fault, mostly beside a valid key such as sides 20, so a loader that also
  // complained about the neighbour would break the count of one error.
  for (const Case& c : {Case{"[1, 2]", "currency.json"},
                        Case{R"({"Coin": {"radius": 0, "sides": 20}})", "Coin.radius: must be above 0"},
                        Case{R"({"Coin": {"sides": 2, "radius": 0.3}})", "Coin.sides: must be from 3 to 64"},
                        Case{R"({"Coin": {"color": [1, 0.5], "sides": 20}})", "Coin.color: expected [r, g, b]"},
                        Case{R"({"Coin": {"faceRadius": 0.5, "sides": 20}})", "Coin.faceRadius: must not be above"},
                        Case{R"({"Coin": "gold"})", "Coin: expected an object"}}) {
    SCOPED_TRACE(c.text);
    const auto file = folder / "currency.json";
    // Opening the file again drops the previous case's text, and the temporary stream closes it
    // before Load.
    std::ofstream(file) << c.text;
    rs::log::Capture log;
    const CoinTuning tuning = CoinTuning::Load(file);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find(c.logged), std::string::npos) << log.Errors().front();
    EXPECT_EQ(tuning.color, defaults.color);
    // Checked against each other and not against the defaults: the case with sides 2 also gives a
    // valid radius of 0.3, and the face must still fit inside whatever radius results.
    EXPECT_LE(tuning.faceRadius, tuning.radius);
    EXPECT_GE(tuning.sides, 3);
  }
}

TEST(CoinTuning, TheShippedFileReadsCleanly) {
  rs::log::Capture log;
  const CoinTuning tuning = CoinTuning::Load(ContentPath("templates/currency.json"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_GT(tuning.radius, tuning.faceRadius);
}

}  // namespace
}  // namespace game
