#pragma once
// One of the player's on/off preferences, as the switch that shows and flips it uses it: the
// sound (sound_preference.h) and the haptics (haptic_preference.h), each stored under its own key
// as 1 (on) or 0 (off).
#include <string_view>

namespace rs {
class World;
}

namespace game {

struct PreferenceSwitch {
  const char* key;
  bool (*isOn)();                      // the stored state, or the setting's default
  void (*apply)(rs::World&, bool on);  // puts a state into effect
  std::string_view pressSound;         // played after a press, once the new state is in effect

  // Stores the other state and returns it.
  bool Flip() const;
  // Puts the stored state into effect.
  void Apply(rs::World& world) const { apply(world, isOn()); }
};

}  // namespace game
