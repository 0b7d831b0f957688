#pragma once
// Runs the built railshot executable as a player's shell would, for the end-to-end tests: its
// exit code and what it wrote to stderr. A headless run that gets nowhere is stopped by the
// game's own watchdog (exit code 4, with a note of where it stood); a run that hangs beyond
// that is killed after a bound on the wall clock, so a test never waits for CTest's timeout.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/files.h"

namespace app::test {

inline constexpr int kWallSecondsBound = 120;
inline constexpr int kKilledByTheBound = 124;  // timeout's code

struct Exit {
  int code = -1;  // -1: it did not exit normally
  std::string errors;

  // For a failed expectation: what the exit code means, then stderr.
  std::string Explain() const {
    std::string what = "exit code " + std::to_string(code);
    if (code == 4) what += ": the watchdog stopped a stuck run (its note is among the errors)";
    if (code == 5) what += ": another game holds the data folder";
    if (code == kKilledByTheBound) what += ": killed after " + std::to_string(kWallSecondsBound) + " s of wall time";
    return what + "\n" + errors;
  }
};

// False under Node (the browser build's unit tests), which has no shell to start a program from;
// the browser build's own end-to-end test is tests/web/phone_test.mjs.
inline bool CanRunRailshot() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  return true;
#endif
}

// `shell` runs first in the same shell (e.g. "ulimit -f 1; ").
inline Exit RunRailshot(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                        const std::string& shell = "") {
  std::string command = shell + "timeout " + std::to_string(kWallSecondsBound) + " '" RAILSHOT_EXECUTABLE "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  const std::filesystem::path errors = scratch / "stderr.txt";
  command += " > /dev/null 2> '" + errors.string() + "'";
  const int status = std::system(command.c_str());
  Exit exit;
  if (status != -1 && WIFEXITED(status)) exit.code = WEXITSTATUS(status);
  exit.errors = rs::files::ReadAll(errors, rs::files::kMaxContentBytes).value_or("");
  return exit;
}

}  // namespace app::test
