/*
 * Clicks a sound toggle in a world with the game's runtime systems and checks that three things
 * stay in step: the root object shown, the stored preference and the audio system. The preference
 * is the source when the toggle appears, and a click changes all three.
 */
#include "game/widgets/preference_toggle.h"

#include <gtest/gtest.h>

#include "game/composition/runtime_systems.h"
#include "game/content/preferences/sound_preference.h"
#include "platform/audio/audio_system.h"
#include "platform/files/temp_folder.h"
#include "platform/prefs/preference_store.h"

namespace game {
namespace {

TEST(SoundButton, ShowsTheStoredSwitchAndEachClickFlipsStoresAndAppliesIt) {
  rs::testing::TempFolder folder;
  // Points the shared store at a temporary file before the systems are added, so the test starts
  // without a stored value.
  rs::PreferenceStore::UseSharedFile(folder / "preferences.json");
  rs::World world;
  AddRuntimeSystems(world);
  auto& audio = *world.FindSystem<rs::audio::AudioSystem>();
  rs::SceneObject& on = world.CreateObject("On");
  rs::SceneObject& off = world.CreateObject("Off");
  rs::SceneObject& object = world.CreateObject("SoundButton");
  // Kept inactive until both roots are assigned, because the toggle shows its state on becoming
  // active.
  object.SetActive(false);
  auto& button = object.AddComponent<PreferenceToggle>(kSoundSwitch);
  button.activeRoot = &on;
  button.disabledRoot = &off;
  object.SetActive(true);
  EXPECT_TRUE(on.ActiveSelf());
  EXPECT_FALSE(off.ActiveSelf());
  EXPECT_FALSE(rs::PreferenceStore::Shared().HasKey(kSoundKey)) << "showing the switch stores nothing";

  button.OnClick();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(rs::PreferenceStore::Shared().GetInt(kSoundKey, -1), 0);
  EXPECT_FALSE(audio.SoundEnabled());
  EXPECT_TRUE(off.ActiveSelf());
  EXPECT_FALSE(on.ActiveSelf());
  button.OnClick();
  EXPECT_EQ(rs::PreferenceStore::Shared().GetInt(kSoundKey, -1), 1);
  EXPECT_TRUE(audio.SoundEnabled());
  EXPECT_EQ(audio.PlayCount("ui_press"), 1u) << "the press is heard only once sound is on";

  // A stored "off" is shown and applied when the button appears.
  rs::PreferenceStore::Shared().SetInt(kSoundKey, 0);
  // Switching the object off and on makes the toggle read the store again.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(audio.SoundEnabled());
  EXPECT_TRUE(off.ActiveSelf());
}

}  // namespace
}  // namespace game
