/*
 * Loads the colour treatment of a level theme and applies it to single colours. Loading works in
 * layers on one EnvironmentLook: the built-in values, then the file's "default" object, then the
 * theme's own object, so the later layer wins.
 */
#include "game/scope/environment_look.h"

#include "game/shared/content_path.h"
#include "game/shared/content_reader.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace game {

// Stretches the colour away from its own grey by saturation, where 0 gives plain grey and 1
// changes nothing, then blends towards the tinted colour. The clamp comes before the tint, so
// results can pass 1: white with a white tint and tintAmount 1 gives 1.15.
glm::vec3 EnvironmentLook::Restyle(const glm::vec3& color) const {
  const float grey = glm::dot(color, glm::vec3(0.299f, 0.587f, 0.114f));
  const glm::vec3 rich = glm::clamp(glm::vec3(grey) + (color - glm::vec3(grey)) * saturation, 0.0f, 1.0f);
  return glm::mix(rich, rich * tint * 1.15f, tintAmount);
}

namespace {

void ReadLook(ContentObject& object, EnvironmentLook& look) {
  object.Read<HexRgb>("tint", look.tint);
  object.Read("tintAmount", look.tintAmount, AtLeast(0));
  object.Read("saturation", look.saturation, AtLeast(0));
  object.Read("detail", look.detail, AtLeast(0));
  object.Read("bands", look.bands, AtLeast(0));
  object.Read("grid", look.grid, AtLeast(0));
  object.Read("edge", look.edge, AtLeast(0));
  // Assigned only when present, so a theme without a routeColor keeps the default one.
  if (std::optional<glm::vec3> route = object.Get<HexRgb>("routeColor")) look.routeColor = route;
}

}  // namespace

EnvironmentLook LoadEnvironmentLook(const std::filesystem::path& file, const std::string& theme) {
  EnvironmentLook look;
  ContentFile content(file, EnvironmentLook::kFile);
  ContentObject themes = content.Root().Object("themes", Need::Required);
  ContentObject fallback = content.Root().Object("default");
  ReadLook(fallback, look);
  // An empty or unlisted theme is not an error; the default look stands.
  if (!theme.empty() && themes.Has(theme)) {
    ContentObject own = themes.Object(theme);
    ReadLook(own, look);
  }
  // The other themes are other levels' business.
  themes.ForEachMember([](const std::string&, const ContentReader::Json&) {});
  return look;
}

EnvironmentLook LoadEnvironmentLook(const std::string& theme) {
  return LoadEnvironmentLook(ContentPath(EnvironmentLook::kFile), theme);
}

}  // namespace game
