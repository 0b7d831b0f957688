/*
 * The first object takes the static reference and survives scene loads; while it stands, later
 * ones are destroyed.
 */
#include "game/composition/dont_destroy_pls.h"

#include "platform/core/world.h"

namespace game {

rs::Ref<rs::SceneObject> DontDestroyPls::_instance;

void DontDestroyPls::OnCreate() {
  if (_instance) {
    GetWorld().Destroy(Object());
    return;
  }
  _instance = &Object();
  GetWorld().DontDestroyOnLoad(Object());
}

}  // namespace game
