/*
 * Fills one registry by calling each feature's own registration function in turn. A new family of
 * templates needs its header included and its call added here to join the set the level scenes
 * use.
 */
#include "game/scope/game_templates.h"

#include "game/currency/currency_templates.h"
#include "game/projectile/projectile_templates.h"
#include "game/target/destructible/prop_templates.h"
#include "game/target/target_templates.h"
#include "game/ui/hud_templates.h"
#include "game/ui/upgrade/upgrade_widgets.h"
#include "game/weapon/weapon_templates.h"

namespace game {

void RegisterGameTemplates(rs::TemplateRegistry& templates) {
  RegisterWeaponTemplates(templates);
  RegisterProjectileTemplates(templates);
  RegisterTargetTemplates(templates);
  RegisterPropTemplates(templates);
  RegisterCurrencyTemplates(templates);
  RegisterHudTemplates(templates);
  RegisterUpgradeTemplates(templates);
}

}  // namespace game
