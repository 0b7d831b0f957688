#pragma once
// One of the player's on/off preferences, as the switch that shows and flips it uses it: the sound
// (sound_preference.h) and the haptics (haptic_preference.h).
#include <string_view>

namespace rs {
class World;
}

namespace game {

struct PreferenceSwitch {
  bool (*isOn)();
  bool (*flip)();                      // stores the other state and returns it
  void (*apply)(rs::World&, bool on);  // puts a state into effect
  std::string_view pressSound;         // played after a press, once the new state is in effect
};

}  // namespace game
