/*
 * Linear searches that turn a parameter id or a state name into its index, or -1 when nothing
 * matches.
 */
#include "platform/animation/controller.h"

namespace rs::anim {

int Controller::FindParameter(ParamId id) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].id == id) return static_cast<int>(i);
  return -1;
}

int Controller::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

}  // namespace rs::anim
