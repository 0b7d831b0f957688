#pragma once
// A display for real-window tests: the one DISPLAY names, or a private Xvfb this test program
// starts once (it reports its display number through a pipe when ready) and stops at exit.
// False when neither can be had; the tests then skip, except in CI (CI set), where a display
// test that never draws would pass for nothing: there they fail. Under Node (the browser build's
// unit tests) there is never a display: there they always skip.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace rs::test {

inline constexpr int kXvfbStartMilliseconds = 20000;

inline bool InCi() {
#ifdef __EMSCRIPTEN__
  return false;
#else
  const char* ci = std::getenv("CI");
  return ci && *ci;
#endif
}

inline bool EnsureDisplay() {
#ifdef __EMSCRIPTEN__
  return false;
#endif
  static const bool ready = [] {
    const char* existing = std::getenv("DISPLAY");
    if (existing && *existing) return true;
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      close(fds[0]);
      const int quiet = open("/dev/null", O_WRONLY);
      if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Bounded: an Xvfb that hangs before it is ready gives no display rather than a hung test.
    std::string number;
    char c = 0;
    pollfd ready{fds[0], POLLIN, 0};
    while (poll(&ready, 1, kXvfbStartMilliseconds) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    static pid_t server = pid;
    std::atexit([] {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    });
    if (number.empty()) return false;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }();
  return ready;
}

}  // namespace rs::test

// Skips the test when `available` is false, or fails it in CI.
#define RS_NEED_DISPLAY(available, why)                                                 \
  do {                                                                                  \
    if (!(available)) {                                                                 \
      if (::rs::test::InCi()) FAIL() << why << " (CI is set: display tests must draw)"; \
      GTEST_SKIP() << why;                                                              \
    }                                                                                   \
  } while (0)
