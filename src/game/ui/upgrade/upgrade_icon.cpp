/*
 * Sets an upgrade icon's picture and its three state objects. The flags are independent, so
 * several or none may show, and an unset reference is skipped.
 */
#include "game/ui/upgrade/upgrade_icon.h"

#include "platform/core/scene_object.h"

namespace game::UI::Upgrade {

void UpgradeIcon::SetIcon(const rs::ui::Sprite& sprite) {
  if (rs::ui::Image* image = icon.Get()) image->sprite = sprite;
}

void UpgradeIcon::Show(bool bought, bool paying, bool locked_) {
  if (rs::SceneObject* o = active.Get()) o->SetActive(bought);
  if (rs::SceneObject* o = current.Get()) o->SetActive(paying);
  if (rs::SceneObject* o = locked.Get()) o->SetActive(locked_);
}

}  // namespace game::UI::Upgrade
