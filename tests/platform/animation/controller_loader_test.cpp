/*
 * Feeds faulty animation controllers to the loader, as JSON text and as files on disk, and checks
 * both the null result and the wording of the logged error. The text tests call ParseController
 * directly under a log capture. The file tests go through ControllerLibrary::Default(), which the
 * whole process shares, so their fixture points it at a temporary folder and afterwards puts back
 * the folder it had before.
 */
#include <filesystem>
#include <fstream>

#include "fixture.h"

namespace rs::anim::test {
namespace {

TEST(ControllerLoader, MalformedControllerNamesTheFileAndThePath) {
  struct Case {
    const char* json;
    // The text looked for in the captured log. Some rows include the file name, others begin at
    // the quoted path inside the JSON.
    const char* error;
  };
  // Paths join object keys with dots and count array entries from 0: with key times 0.5 and 0.2
  // the second key is at fault, so its path ends in position[1]. 1e300 fits a double but not a
  // float, so the JSON parses and the key is refused; 1e400 fits neither and already fails as
  // JSON.
  const Case cases[] = {
      {R"({"states": )", "fixture.json: invalid JSON at line 1"},
      {R"([])", "fixture.json: '': expected an object"},
      {R"({})", "fixture.json: 'states': missing"},
      {R"({"states": {"A": {"clip": "Nope"}}})", "'states.A.clip': no clip \"Nope\""},
      {R"({"states": {"A": {"speed": -1}}})", "'states.A.speed': expected a number of at least 0"},
      {R"({"states": {"A": {"looping": true}}})", "'states.A.looping': unknown key"},
      {R"({"states": {"A": {}}, "clips": {"C": {"bones": {"Bone": {"rotation": [[0, 1, 2]]}}}}})",
       "'clips.C.bones.Bone.rotation[0]': expected [time, x, y, z], found [0,1,2]"},
      {R"({"states": {"A": {}}, "clips": {"C": {"bones": {"Bone": {"position": [[0, 1e300, 0, 0]]}}}}})",
       "'clips.C.bones.Bone.position[0]': expected [time, x, y, z], found [0,1e+300,0,0]"},
      {R"({"states": {"A": {}}, "clips": {"C": {"bones": {"Bone": {"position": [[0, 1e400, 0, 0]]}}}}})",
       "fixture.json: invalid JSON: number overflow"},
      {R"({"states": {"A": {}}, "clips": {"C": {"bones": {"Bone": {"position": [[0.5, 0, 0, 0], [0.2, 0, 0, 0]]}}}}})",
       "'clips.C.bones.Bone.position[1]': time 0.2 must be after the previous key's"},
      {R"({"states": {"A": {}}, "clips": {"C": {"interpolation": "cubic", "bones": {}}}})",
       "'clips.C.interpolation': expected \"step\", \"linear\" or \"smooth\""},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
       "'transitions[0].to': no state named \"B\""},
      {R"({"states": {"A": {}}, "transitions": [{"from": "A", "to": "A", "when": {"go": true}}]})",
       "'transitions[0].when.go': no parameter of that name"},
      {R"({"parameters": {"T": "trigger"}, "states": {"A": {}}, "transitions": [{"from": "Any", "to": "A", "when": {"T": false}}]})",
       "'transitions[0].when.T': a trigger's condition is true"},
      {R"({"states": {"A": {}, "B": {}}, "transitions": [{"from": "A", "to": "B"}]})",
       "'transitions[0]': needs \"when\" conditions or an \"exitTime\""},
      {R"({"parameters": {"go": 1}, "states": {"A": {}}})", "'parameters.go': expected true or false"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.json);
    // A fresh capture for each row, so an error logged for an earlier row cannot satisfy this one.
    rs::log::Capture capture;
    EXPECT_EQ(ParseController(k.json, "fixture.json", "fixture"), nullptr);
    // The message below reads Errors().front(), which needs an entry to exist. A failed ASSERT
    // leaves the whole test, so the remaining rows are then not tried.
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_TRUE(capture.Contains(k.error)) << capture.Errors().front();
  }
}

TEST(ControllerLoader, EveryFaultOfAFileIsReportedAtOnce) {
  rs::log::Capture capture;
  EXPECT_EQ(ParseController(R"({"states": {"A": {"clip": "X", "speed": "fast"}}, "defaultState": "Z"})", "f.json", "f"),
            nullptr);
  // One error each for the unknown clip "X", the speed that is not a number and the default state
  // "Z" that does not exist: the loader must go on after the first fault.
  EXPECT_EQ(capture.Errors().size(), 3u);
}

class ControllerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder name, so the tests of this fixture do not
    // share a folder.
    _folder = std::filesystem::temp_directory_path() /
              ("railshot-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library can read it.
    std::ofstream(_folder / "broken.json") << R"({"states": {"Idle": {"clip": "Missing"}}})";
    // Must be read before SetFolder replaces it, or TearDown would have nothing to go back to.
    _saved = ControllerLibrary::Default().Folder();
    ControllerLibrary::Default().SetFolder(_folder);
  }
  void TearDown() override {
    // The library outlives the test; left pointing at the deleted folder, it would fail the later
    // tests that load controllers.
    ControllerLibrary::Default().SetFolder(_saved);
    std::filesystem::remove_all(_folder);
  }
  std::filesystem::path _folder, _saved;
};

TEST_F(ControllerFiles, BrokenFileIsLoggedOnceAndItsAnimatorsDoNothing) {
  rs::log::Capture capture;
  World world;
  SceneObject& root = world.CreateObject("Character");
  SceneObject& bone = world.CreateObject("Bone", &root.GetTransform());
  Animator& first = root.AddComponent<Animator>("broken");
  // A second animator on the same broken controller: the single error expected below shows that
  // the failure is not logged once per user.
  world.CreateObject("Other").AddComponent<Animator>("broken");
  EXPECT_EQ(capture.Errors().size(), 1u);
  EXPECT_TRUE(capture.Contains((_folder / "broken.json").string() + ": 'states.Idle.clip': no clip \"Missing\""));

  // A position away from the origin, so that an animator writing any default pose to the bone
  // would be noticed.
  bone.GetTransform().SetLocalPosition({3, 2, 1});
  first.SetBool("moving", true);
  first.SetTrigger("Dead");
  for (int i = 0; i < 10; ++i) world.Frame(kFrame);
  EXPECT_EQ(bone.GetTransform().LocalPosition(), glm::vec3(3, 2, 1));
  EXPECT_FALSE(first.GetBool("moving"));
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_EQ(capture.Lines().size(), 1u);  // nothing more said about it
}

TEST_F(ControllerFiles, MissingFileIsAnError) {
  rs::log::Capture capture;
  EXPECT_EQ(ControllerLibrary::Default().Get("absent"), nullptr);
  EXPECT_TRUE(capture.Contains((_folder / "absent.json").string() + ": animation controller 'absent' not found"));
}

}  // namespace
}  // namespace rs::anim::test
