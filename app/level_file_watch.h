#pragma once
// --watch: while a level is on show in a window, looks twice a second at its file and at the
// template tuning files, and when one has changed reloads the level from disk (the templates
// first). The save is left as it is. A file with problems does not replace the level: the old
// one plays on under the error screen, which lists the problems and whose button closes it.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/scene_object.h"

namespace app {

class LevelFileWatch : public rs::Component {
 public:
  // Seconds of real time between two looks at the files.
  static constexpr double kLookEverySeconds = 0.5;

  // Watches the level files and templates under `contentRoot`, laid out like content/.
  explicit LevelFileWatch(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

 protected:
  void Update() override;

 private:
  void Reload(const std::string& scene);
  void CloseProblems();

  std::filesystem::path _root;
  std::string _scene;   // the level whose files are watched
  uint64_t _stamp = 0;  // their modification times, folded into one
  double _nextLook = 0.0;
};

}  // namespace app
