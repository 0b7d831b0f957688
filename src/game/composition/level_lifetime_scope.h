#pragma once
// The composition root of a level scene: builds the level's container before any other
// component of the scene is created, injects the scene, reads and re-saves the progress, and
// applies the player's haptics and sound settings at start.
#include <memory>

#include "platform/core/scene_object.h"
#include "platform/di/container.h"

namespace game {

class GameData;
class LevelConfig;
class WeaponConfig;
class WeaponUpgradePriceConfig;

class LevelLifetimeScope : public rs::Component {
 public:
  rs::Ref<WeaponConfig> weaponConfig;
  rs::Ref<WeaponUpgradePriceConfig> weaponUpgradePriceConfig;
  rs::Ref<LevelConfig> levelConfig;
  rs::Ref<GameData> gameData;

  bool IsCompositionRoot() const override { return true; }
  rs::di::Container* container() const { return _container.get(); }

 protected:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Configure(rs::di::ContainerBuilder& builder);

  std::unique_ptr<rs::di::Container> _container;
};

}  // namespace game
