// The game documents the game ships with: they read without a fault, and the economy they author
// holds together.
#include "game/content/progress/game_documents.h"
#include "game/content/reading/content_path.h"

#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace game {
namespace {

TEST(ShippedData, TheFourAssetsReadCleanlyAndEveryPartLevelIsPricedAndTuned) {
  rs::testing::TempFolder temp;
  // Set before the load, so that the save path checked below lies in this empty folder.
  rs::DataFolder::Set(temp.Path());
  GameDocuments assets;
  rs::log::Capture capture;
  EXPECT_TRUE(assets.Load(ContentPath("")));
  // The streamed part is evaluated only when the expectation fails, so [0] is not read from an
  // empty list.
  EXPECT_TRUE(capture.Errors().empty()) << capture.Errors()[0];
  EXPECT_FALSE(std::filesystem::exists(assets.gameData.fullSavePath()));  // loading never saves

  EXPECT_GE(assets.levelConfig.levelList.size(), LevelConfig::kMinimumLevels);
  EXPECT_EQ(assets.gameData.currentLevel, 0);
  for (WeaponKey weapon : {WeaponKey::DESERT_EAGLE, WeaponKey::SHOTGUN, WeaponKey::ASSAULT_RIFLE}) {
    for (WeaponPartType part : kUpgradeableParts) {
      SCOPED_TRACE(std::string(EnumName(weapon)) + " " + std::string(EnumName(part)));
      const WeaponPartPrice price = assets.weaponUpgradePriceConfig.GetPriceConfig(weapon, part);
      // The prices are indexed by part level, 0 to kMaxPartLevel, hence one more entry than the
      // top level. It is an ASSERT because the loop below indexes up to that level.
      ASSERT_EQ(price.priceLevel.size(), static_cast<size_t>(kMaxPartLevel + 1));
      for (int level = 2; level <= kMaxPartLevel; ++level)
        EXPECT_GT(price.priceLevel[level], price.priceLevel[level - 1]);
      EXPECT_GT(price.priceLevel[1], 0);
      // A part without a record would come back as NONE, so a matching type shows that the weapon
      // table has an entry for it.
      EXPECT_EQ(assets.weaponConfig.GetWeaponPartConfig(weapon, part).partType, part);
    }
  }
  EXPECT_TRUE(capture.Errors().empty());
}

}  // namespace
}  // namespace game
