/*
 * Passes one registry through the register function of each group of templates, from weapons to
 * upgrade widgets. A new group needs its own call here to be registered along with the rest.
 */
#include "game/composition/game_templates.h"

#include "game/hud/screen/hud_templates.h"
#include "game/upgrade/screen/upgrade_widgets.h"
#include "game/world/currency/currency_templates.h"
#include "game/world/projectile/projectile_templates.h"
#include "game/world/props/prop_templates.h"
#include "game/world/target/target_templates.h"
#include "game/world/weapon/weapon_templates.h"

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
