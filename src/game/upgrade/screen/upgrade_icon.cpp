/*
 * Sets a level icon's sprite and switches its look; each change sets all three look objects, so
 * the previous look goes off without being remembered.
 */
#include "game/upgrade/screen/upgrade_icon.h"

#include "platform/core/scene_object.h"

namespace game::UI::Upgrade {

void UpgradeIcon::SetIcon(const rs::ui::Sprite& sprite) {
  if (rs::ui::Image* image = icon.Get()) image->sprite = sprite;
}

void UpgradeIcon::Show(Look look) {
  if (rs::SceneObject* o = active.Get()) o->SetActive(look == Look::Active);
  if (rs::SceneObject* o = current.Get()) o->SetActive(look == Look::Current);
  if (rs::SceneObject* o = locked.Get()) o->SetActive(look == Look::Locked);
}

}  // namespace game::UI::Upgrade
