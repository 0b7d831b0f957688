// The shipped content files built into the game are the files in content/, byte for byte.
#include <gtest/gtest.h>

#include "game/content/reading/content_path.h"
#include "game/content/reading/shipped_content.h"
#include "platform/files/files.h"

namespace game {
namespace {

TEST(ShippedContent, EveryBuiltInFileIsTheFileInTheContentFolder) {
  for (const char* name :
       {"templates/currency.json", "templates/hud.json", "templates/projectiles.json", "templates/props.json",
        "templates/stages.json", "templates/targets.json", "templates/upgrade_screen.json", "templates/weapons.json"}) {
    const std::optional<std::string> installed = rs::files::ReadAll(ContentPath(name), rs::files::kMaxContentBytes);
    ASSERT_TRUE(installed) << name;
    EXPECT_EQ(ShippedContent(name), *installed) << name;
  }
}

TEST(ShippedContent, AFileThatIsNotBuiltInIsEmpty) {
  EXPECT_TRUE(ShippedContent("levels/Level_01.json").empty());
  EXPECT_TRUE(ShippedContent("").empty());
}

}  // namespace
}  // namespace game
