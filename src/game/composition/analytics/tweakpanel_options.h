#pragma once
// Hands the level's debug options to the in-game debug panel: it receives the options object
// from the container and puts it on the panel.
#include "platform/core/scene_object.h"

namespace game {

class SrOptionsContainer;

class TweakpanelOptions : public rs::Component {
 public:
  void Inject(rs::di::Resolver& resolver) override;

 protected:
  void OnCreate() override;

 private:
  rs::Ref<SrOptionsContainer> _container;
};

}  // namespace game
