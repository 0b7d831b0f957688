#include "game/composition/environment_look.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace game {

glm::vec3 EnvironmentLook::Restyle(const glm::vec3& color) const {
  const float grey = glm::dot(color, glm::vec3(0.299f, 0.587f, 0.114f));
  const glm::vec3 rich = glm::clamp(glm::vec3(grey) + (color - glm::vec3(grey)) * saturation, 0.0f, 1.0f);
  return glm::mix(rich, rich * tint * 1.15f, tintAmount);
}

namespace {

constexpr auto kLookTuningTable = GAME_TUNING_TABLE(EnvironmentLook, GAME_ENVIRONMENT_LOOK_TUNING);

constexpr auto kDressingTuningTable = GAME_TUNING_TABLE(EnvironmentDressing, GAME_ENVIRONMENT_DRESSING_TUNING);

void ReadLook(ContentObject& object, EnvironmentLook& look) {
  ReadTuning(object, kLookTuningTable, look);
  if (std::optional<glm::vec3> route = object.Get<HexRgb>("routeColor")) look.routeColor = route;
  ReadTuning(object.Object("dressing"), kDressingTuningTable, look.dressing);
}

// Reads the look of `theme` from `content` over `look`: its default entry, then the theme's own.
void ReadLooks(ContentFile& content, const std::string& theme, EnvironmentLook& look) {
  ContentObject themes = content.Root().Object("themes", Need::Required);
  ContentObject fallback = content.Root().Object("default");
  ReadLook(fallback, look);
  if (!theme.empty() && themes.Has(theme)) {
    ContentObject own = themes.Object(theme);
    ReadLook(own, look);
  }
  // The other themes are other levels' business.
  themes.ForEachMember([](const std::string&, const ContentReader::Json&) {});
}

}  // namespace

EnvironmentLook LoadEnvironmentLook(const std::filesystem::path& file, const std::string& theme) {
  EnvironmentLook look;
  ContentFile shipped = ShippedFile(EnvironmentLook::kFile);
  ReadLooks(shipped, theme, look);
  ContentFile installed(file, EnvironmentLook::kFile);
  ReadLooks(installed, theme, look);
  return look;
}

EnvironmentLook LoadEnvironmentLook(const std::string& theme) {
  return LoadEnvironmentLook(ContentPath(EnvironmentLook::kFile), theme);
}

}  // namespace game
