// The save survives the game being killed at any moment: a child process saves in a loop and is
// killed at a random point of its saves; the file left must load cleanly with the progress of
// the last save it finished, or of the one it was writing.
#include "game/content/progress/game_data.h"

#include "platform/files/data_folder.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>

namespace game {
namespace {

constexpr int kKills = 50;
constexpr int kPollMilliseconds = 10000;  // a child that says nothing for this long has hung

// Saves progress 1, 2, 3... for ever, writing each finished value to `out`.
[[noreturn]] void SaveForEver(int out) {
  rs::log::SetConsoleEnabled(false);
  GameData data;
  for (int32_t progress = 1;; ++progress) {
    data.currency = progress;
    data.currentLevel = progress % 1000;
    data.purchaseProgresses[0].currentMoney = progress;
    if (!data.Save()) _exit(2);
    if (write(out, &progress, sizeof progress) != sizeof progress) _exit(3);
  }
}

// The last progress the child reported finished, after `saves` reports, or -1 with a reason.
int32_t WaitForSaves(int in, int saves, std::string& problem) {
  int32_t last = 0;
  for (int i = 0; i < saves; ++i) {
    pollfd ready{in, POLLIN, 0};
    if (poll(&ready, 1, kPollMilliseconds) != 1) {
      problem = "the saving child stopped reporting";
      return -1;
    }
    if (read(in, &last, sizeof last) != sizeof last) {
      problem = "the saving child ended early";
      return -1;
    }
  }
  return last;
}

TEST(SaveUnderKills, AKillAtAnyPointLeavesAFileWithTheLastFinishedSaveOrNewer) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "no child processes under Node";
#endif
  rs::testing::TempFolder temp;
  rs::DataFolder::Set(temp.Path());
  std::mt19937 random(11);
  std::uniform_int_distribution<int> savesBeforeKill(1, 12);
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(round);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForEver(pipeEnds[1]);
    }
    close(pipeEnds[1]);
    std::string problem;
    // Killed right after a report, the child is somewhere in its next save: writing, flushing,
    // renaming or about to report.
    const int32_t finished = WaitForSaves(pipeEnds[0], savesBeforeKill(random), problem);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A report written just before the kill is still in the pipe: that save finished too.
    int32_t late = 0;
    int32_t lastFinished = finished;
    while (finished >= 0 && read(pipeEnds[0], &late, sizeof late) == sizeof late) lastFinished = late;
    close(pipeEnds[0]);
    ASSERT_GE(finished, 0) << problem;
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own, status " << status;

    GameData loaded;
    rs::log::Capture capture;
    loaded.Load();
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    EXPECT_GE(loaded.currency, lastFinished);
    EXPECT_LE(loaded.currency, lastFinished + 1);
    EXPECT_EQ(loaded.purchaseProgresses[0].currentMoney, loaded.currency);
    EXPECT_EQ(loaded.currentLevel, loaded.currency % 1000);
  }
}

}  // namespace
}  // namespace game
