#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/run.h"

namespace app {
namespace {

TEST(CommandLine, ReadsEveryFlag) {
  const ParseResult r = ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--screen",
                                          "720x1280", "--levels", "3", "--autoplay", "--input", "in.json",
                                          "--report", "out.json"});
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  const Options& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_TRUE(o.autoplay);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.screenWidth, 720);
  EXPECT_EQ(o.screenHeight, 1280);
  EXPECT_EQ(o.levels, 3);
  EXPECT_EQ(o.inputFile, "in.json");
  EXPECT_EQ(o.reportFile, "out.json");
}

TEST(CommandLine, RejectsWhatItCannotRead) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "soon"}, "bad value for --seconds: 'soon'"},
      {{"--frames", "-3"}, "bad value for --frames: '-3'"},
      {{"--screen", "1080"}, "bad value for --screen: '1080'"},
      {{"--screen", "0x10"}, "bad value for --screen: '0x10'"},
      {{"--fast"}, "unknown flag '--fast'"},
      {{"--seconds", "1", "--frames", "2"}, "give at most one of --seconds, --frames and --levels"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window; leave out --headless"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    ASSERT_EQ(r.errors.size(), 1u) << c.error;
    EXPECT_EQ(r.errors.front(), c.error);
  }
}

TEST(Headless, RunsAFixedFrameTimeUntilTheLimit) {
  rs::World world;
  Options seconds;
  seconds.seconds = 2.0;
  RunSummary run = RunHeadless(world, seconds);
  EXPECT_EQ(run.frames, 120);
  EXPECT_NEAR(run.gameSeconds, 2.0, 1e-4);

  rs::World other;
  Options frames;
  frames.frames = 7;
  EXPECT_EQ(RunHeadless(other, frames).frames, 7);
}

}  // namespace
}  // namespace app
