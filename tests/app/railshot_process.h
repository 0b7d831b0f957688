#pragma once
// Runs the built railshot executable as a player's shell would, for the end-to-end tests: its
// exit code and what it wrote to stderr.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/files.h"

namespace app::test {

struct Exit {
  int code = -1;  // -1: it did not exit normally
  std::string errors;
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
  std::string command = shell + "'" RAILSHOT_EXECUTABLE "'";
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
