// Every reader of game documents and templates on the same bytes: whatever the file holds, each
// falls back on safe values and none crashes. The seeds are the shipped data and template files.
#include "fuzz_support.h"

#include "game/content/config/level_config.h"
#include "game/content/config/weapon_config.h"
#include "game/content/config/weapon_upgrade_price_config.h"
#include "game/content/progress/game_data.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/world/currency/coin_tuning.h"
#include "game/world/projectile/projectile_tuning.h"
#include "game/world/props/prop_tuning.h"
#include "game/world/target/target_tuning.h"
#include "game/world/weapon/weapon_tuning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::filesystem::path file = fuzz::WriteInput("content.json", data, size);
  game::GameData().LoadAuthored(file);
  game::LevelConfig().LoadAuthored(file);
  game::WeaponConfig().LoadAuthored(file);
  game::WeaponUpgradePriceConfig().LoadAuthored(file);
  game::CoinTuning::Load(file);
  game::ProjectileTuning::Load(file);
  game::PropTuning::Load(file);
  game::ReadTargetTuning(file);
  game::ReadWeaponTunings(file);
  game::LoadHudTuning(file);
  return 0;
}
