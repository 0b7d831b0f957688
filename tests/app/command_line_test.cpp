/*
 * Covers the path from a list of argument strings to the game's options. ParseCommandLine returns
 * options together with a list of error messages, and the tests feed it valid, borderline and bad
 * lists; the bad ones are also given to the built executable where one can be started.
 * FilterPageArguments works ahead of the parser on arguments from a page address, so what it keeps
 * must parse without errors. One test fills Options by hand and calls RunHeadless, to show how a
 * limit in seconds or frames becomes a frame count.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/run.h"
#include "platform/files/temp_folder.h"
#include "railshot_process.h"

namespace app {
namespace {

// The flags are picked so that they may stand together: --skill needs --autoplay, and --levels is
// the one limit given, since --seconds or --frames beside it would be refused.
TEST(CommandLine, ReadsEveryFlag) {
  const ParseResult r = ParseCommandLine({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--screen", "720x1280",
                                          "--levels", "3", "--autoplay", "--input", "in.json", "--report", "out.json",
                                          "--skill", "novice", "--wins", "15", "--no-save"});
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
  EXPECT_TRUE(o.noSave);
  EXPECT_EQ(o.skill, "novice");
  EXPECT_EQ(o.wins, 15) << "--wins goes with --levels: whichever comes first ends the run";
}

// The parser has to look at the next argument to tell a folder from a flag: "/tmp/mine" is taken
// as the folder, while "--debug" is left to be read as a flag and the folder stays empty.
TEST(CommandLine, CheckContentTakesAnOptionalFolder) {
  struct Case {
    std::vector<std::string> args;
    std::string dir;
  };
  for (const Case& c : {Case{{"--check-content"}, ""}, Case{{"--check-content", "/tmp/mine"}, "/tmp/mine"},
                        Case{{"--check-content", "--debug"}, ""}}) {
    const ParseResult r = ParseCommandLine(c.args);
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_TRUE(r.options.checkContent);
    EXPECT_EQ(r.options.checkContentDir, c.dir);
  }
  EXPECT_TRUE(ParseCommandLine({"--check-content", "--debug"}).options.debug) << "a flag after it is a flag";
}

// Most of these sit right beside a refused value in RejectsWhatItCannotRead: 16384 passes and
// 16385 does not, 4294967295 (the largest 32-bit unsigned number) passes and 4294967296 does not,
// 10 and 100 pass while 9 and 101 do not. Zero is fine for --seconds, --frames and --at, but
// --levels starts at 1.
TEST(CommandLine, AcceptsTheEdgesOfEveryBound) {
  // The first element spells out its type because range-for deduces the list's type from it; the
  // bare braces after it could not supply one.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--levels", "1"},
                                               {"--screen", "16384x16384"},
                                               {"--screen", "1x1"},
                                               {"--seed", "4294967295"},
                                               {"--seconds", "0"},
                                               {"--seconds", "1000000"},
                                               {"--frames", "0"},
                                               {"--at", "0"},
                                               {"--render-scale", "10"},
                                               {"--render-scale", "100"}}) {
    const ParseResult r = ParseCommandLine(args);
    // The message is built only when the check fails, and then errors holds at least one entry, so
    // front() is valid.
    EXPECT_TRUE(r.errors.empty()) << args[0] << " " << args[1] << ": " << r.errors.front();
  }
  EXPECT_EQ(ParseCommandLine({"--render-scale", "40"}).options.renderScalePercent, 40);
  EXPECT_FALSE(ParseCommandLine({}).options.renderScalePercent) << "automatic unless asked";
}

// Each bad command line is refused by the parser with one message, and by the executable with
// that message, the usage text and exit code 2, before it touches anything.
TEST(CommandLine, RejectsWhatItCannotRead) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Each row must yield exactly one message, so it holds a single fault: 'pro' comes with
  // --autoplay so that only the value is wrong. Numbers fail as text ('soon'), by overflowing a
  // double (1e999), as nan or inf, by being finite but out of range (1e308), or as fractions where
  // a whole number is needed (1.5). "0x10" is a width of 0, below the smallest screen of 1x1.
  // Other rows pair flags that are fine alone but may not be combined.
  const std::vector<Case> cases = {
      {{"--seconds"}, "--seconds needs a value"},
      {{"--seconds", "soon"}, "bad value for --seconds: 'soon'"},
      {{"--seconds", "1e999"}, "bad value for --seconds: '1e999'"},
      {{"--seconds", "-0.5"}, "bad value for --seconds: '-0.5'"},
      {{"--seconds", "nan"}, "bad value for --seconds: 'nan'"},
      {{"--seconds", "inf"}, "bad value for --seconds: 'inf'"},
      {{"--seconds", "1e308"}, "bad value for --seconds: '1e308'"},
      {{"--seconds", "1000000.5"}, "bad value for --seconds: '1000000.5'"},
      {{"--at", "inf"}, "bad value for --at: 'inf'"},
      {{"--frames", "-3"}, "bad value for --frames: '-3'"},
      {{"--levels", "0"}, "bad value for --levels: '0'"},
      {{"--levels", "1.5"}, "bad value for --levels: '1.5'"},
      {{"--seed", "-1"}, "bad value for --seed: '-1'"},
      {{"--seed", "4294967296"}, "bad value for --seed: '4294967296'"},
      {{"--at", "-1"}, "bad value for --at: '-1'"},
      {{"--screen", "1080"}, "bad value for --screen: '1080'"},
      {{"--screen", "0x10"}, "bad value for --screen: '0x10'"},
      {{"--screen", "16385x1920"}, "bad value for --screen: '16385x1920'"},
      {{"--screen", "1080x16385"}, "bad value for --screen: '1080x16385'"},
      {{"--input", ""}, "bad value for --input: ''"},
      {{"--fast"}, "unknown flag '--fast'"},
      {{"--wins", "0"}, "bad value for --wins: '0'"},
      {{"--autoplay", "--skill", "pro"}, "bad value for --skill: 'pro'"},
      {{"--skill", "casual"}, "--skill needs --autoplay"},
      {{"--autoplay", "--chaos", "--skill", "casual"}, "give --chaos or --skill, not both"},
      {{"--headless", "--watch"}, "--watch needs the window; leave out --headless"},
      {{"--seconds", "1", "--frames", "2"}, "give at most one of --seconds, --frames and --levels"},
      {{"--levels", "1", "--seconds", "2"}, "give at most one of --seconds, --frames and --levels"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window; leave out --headless"},
      {{"--render-scale", "9"}, "bad value for --render-scale: '9'"},
      {{"--render-scale", "101"}, "bad value for --render-scale: '101'"},
      {{"--render-scale", "50.5"}, "bad value for --render-scale: '50.5'"},
      {{"--headless", "--render-scale", "50"}, "--render-scale needs the window; leave out --headless"},
  };
  // One folder serves all rows. Its "data" subfolder is named to the executable but never created
  // here, so finding it afterwards means that a refused run got as far as making it.
  rs::testing::TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const ParseResult r = ParseCommandLine(c.args);
    // Has to be an ASSERT: front() on the next line is undefined on an empty list.
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors.front(), c.error);
    // Moves on instead of skipping the test, so the parser is still checked on every row where the
    // executable cannot be started.
    if (!test::CanRunRailshot()) continue;

    std::vector<std::string> args = c.args;
    // Goes in front because a row may end in a flag that lacks its value: after {"--seconds"}, an
    // appended "--data-dir" would stand where that value belongs and change the fault being
    // tested.
    args.insert(args.begin(), {"--data-dir", (folder / "data").string()});
    const test::Exit exit = test::RunRailshot(args, folder.Path());
    EXPECT_EQ(exit.code, 2);
    EXPECT_TRUE(exit.errors.starts_with("railshot: " + c.error + "\nusage: railshot")) << exit.errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
  }
}

// No stop condition is passed, so the limit alone ends each run. 2.0 s gives 120 frames, which is
// 1/60 s a frame; the time is compared with a tolerance because 1/60 has no exact binary form. The
// second run gets its own world, so nothing carries over from the first.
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

// What a link to the browser build may say: every dangerous flag is dropped with its value and
// a line for the console, the rest passes in order.
TEST(CommandLine, ThePageAddressPassesOnlyWhatAPlayerOrATesterNeeds) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> kept;
    std::vector<std::string> refused;
  };
  // A refused flag takes its value along, as "--data-dir" does with "/tmp", but "--debug" has
  // none, so the "--autoplay" after it is kept. For --report the value decides: "/report.json"
  // passes, a path under /libsdl is refused, and so is the flag with no value at all.
  const std::vector<Case> cases = {
      {{"--seed", "3", "--screen", "540x960", "--autoplay", "--levels", "1", "--report", "/report.json"},
       {"--seed", "3", "--screen", "540x960", "--autoplay", "--levels", "1", "--report", "/report.json"},
       {}},
      {{"--seconds", "30"}, {"--seconds", "30"}, {}},
      {{"--frames", "9"}, {"--frames", "9"}, {}},
      {{"--render-scale", "50"}, {"--render-scale", "50"}, {}},
      {{"--report", "/libsdl/Corvale/Railshot/Data.GameData", "--seed", "1"},
       {"--seed", "1"},
       {"the page address may not give '--report' '/libsdl/Corvale/Railshot/Data.GameData'; ignored"}},
      {{"--debug", "--autoplay", "--chaos"},
       {"--autoplay", "--chaos"},
       {"the page address may not give '--debug'; ignored"}},
      {{"--data-dir", "/tmp"}, {}, {"the page address may not give '--data-dir' '/tmp'; ignored"}},
      {{"--headless"}, {}, {"the page address may not give '--headless'; ignored"}},
      {{"--input", "/libsdl/x.json", "--screenshot", "a.png", "--at", "1"},
       {},
       {"the page address may not give '--input' '/libsdl/x.json'; ignored",
        "the page address may not give '--screenshot' 'a.png'; ignored",
        "the page address may not give '--at' '1'; ignored"}},
      {{"--no-save", "--help", "--report"},
       {},
       {"the page address may not give '--no-save'; ignored", "the page address may not give '--help'; ignored",
        "the page address may not give '--report'; ignored"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const PageArguments page = FilterPageArguments(c.args);
    EXPECT_EQ(page.args, c.kept);
    EXPECT_EQ(page.refused, c.refused);
    // Catches a filter that keeps a flag but loses its value. Rows that keep nothing hand over an
    // empty list, which also parses without errors.
    EXPECT_TRUE(ParseCommandLine(page.args).errors.empty());
  }
}

}  // namespace
}  // namespace app
