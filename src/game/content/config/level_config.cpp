#include "game/content/config/level_config.h"

#include <algorithm>

#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "platform/files/files.h"
#include "platform/log/log.h"

namespace game {
namespace {

constexpr int kCycleLength = 5;

}  // namespace

LevelConfig::LevelConfig() { Read(ShippedFile(kAuthoredFile)); }

bool LevelConfig::LoadAuthored(const std::filesystem::path& file) { return Read(ContentFile(file)); }

bool LevelConfig::Read(ContentFile&& content) {
  ContentReader& reader = content.Reader();
  ContentObject& root = content.Root();
  std::vector<std::string> names;
  if (root.Read("levelList", names, Need::Required)) {
    // A scene name becomes the path of its level file.
    for (size_t i = 0; i < names.size(); ++i)
      if (!rs::files::IsPlainName(names[i])) reader.NotAName(root.ItemPath("levelList", i), names[i]);
    if (names.size() < kMinimumLevels)
      reader.Error("levelList", fmt::format("needs at least {} level names, found {}", kMinimumLevels, names.size()));
  }
  if (reader.HadErrors()) {
    rs::log::Error("{}: keeping the level list as it was", reader.Source());
    return false;
  }
  levelList = std::move(names);
  return true;
}

std::string LevelConfig::GetLevelClamped(int index) const {
  const int count = static_cast<int>(levelList.size());
  size_t element = 0;
  // The last five repeat: with the shipped twenty, Level_16 to Level_20.
  if (index >= count)
    element = static_cast<size_t>((index - count) % kCycleLength + std::max(count - kCycleLength, 0));
  else if (index > 0)
    element = static_cast<size_t>(index);
  if (element >= levelList.size()) {
    // Only a list set in code can be this short; a file's is checked when read.
    rs::log::Error("LevelConfig: level {} needs {} level names, the list has {}", index, kMinimumLevels, count);
    return levelList.empty() ? std::string() : levelList.back();
  }
  return levelList[element];
}

}  // namespace game
