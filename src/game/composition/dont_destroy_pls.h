#pragma once
// Keeps its object across scene loads; a second one arriving with a later scene removes itself,
// so there is only ever one.
#include "platform/core/scene_object.h"

namespace game {

class DontDestroyPls : public rs::Component {
 public:
  static rs::SceneObject* instance() { return _instance.Get(); }

 protected:
  void OnCreate() override;

 private:
  static rs::Ref<rs::SceneObject> _instance;
};

}  // namespace game
