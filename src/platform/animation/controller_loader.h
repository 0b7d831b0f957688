#pragma once
// Reading animation controllers from content (the format is in docs/content-format.md). A bad
// file never stops the game: every fault is logged as "<file>: '<json path>': <what is wrong>"
// and the controller is not made, so the animators that asked for it do nothing.
#include "platform/animation/controller.h"
#include "platform/animation/procedural_clip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rs::anim {

// The controller in `text`, or null with every fault logged. `source` names the file in the
// messages; clips not defined in the file are looked up in `clips`.
std::shared_ptr<const Controller> ParseController(std::string_view text, std::string_view source, std::string name,
                                                  const ProceduralClips& clips = ProceduralClips::Default());

// The controllers of one folder, "<folder>/<name>.json", each read once; a file that fails is
// logged once and stays null.
class ControllerLibrary {
 public:
  // content/animation of the game.
  static ControllerLibrary& Default();

  explicit ControllerLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return _folder; }
  // Forgets everything read so far.
  void SetFolder(std::filesystem::path folder);

  std::shared_ptr<const Controller> Get(std::string_view name);

 private:
  std::filesystem::path _folder;
  std::map<std::string, std::shared_ptr<const Controller>, std::less<>> _loaded;
};

}  // namespace rs::anim
