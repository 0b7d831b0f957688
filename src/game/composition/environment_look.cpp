/*
 * Builds an EnvironmentLook by laying JSON values over the struct's defaults, and recolours
 * authored colours with the result. Loading runs ReadLooks twice on one look, first for the
 * shipped file and then for the installed one, and each pass reads the default entry before the
 * theme's own. Every read writes into that same look, so the order of the calls decides which
 * value wins.
 */
#include "game/composition/environment_look.h"

#include "game/content/reading/content_path.h"
#include "game/content/reading/content_reader.h"
#include "game/content/reading/shipped_content.h"
#include "game/content/tables/tuning_table.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <tuple>

namespace game {

// Saturation is applied first and the tint second, so the tint works on the already richer or
// duller colour. At the default saturation 1 and tintAmount 0, a colour within 0..1 comes back
// unchanged.
glm::vec3 EnvironmentLook::Restyle(const glm::vec3& color) const {
  // Brightness as the eye weighs it: pure red counts as 0.299, pure green as 0.587.
  const float grey = glm::dot(color, glm::vec3(0.299f, 0.587f, 0.114f));
  // Scales the colour's distance from its grey. Red (1, 0, 0) at saturation 2 gives about (1.70,
  // -0.30, -0.30), which the clamp brings back to (1, 0, 0); at 0 all three channels become 0.299.
  const glm::vec3 rich = glm::clamp(glm::vec3(grey) + (color - glm::vec3(grey)) * saturation, 0.0f, 1.0f);
  // The 1.15 offsets some of the darkening a multiply brings. This result is not clamped: white
  // under a white tint at tintAmount 1 comes out as 1.15.
  return glm::mix(rich, rich * tint * 1.15f, tintAmount);
}

namespace {

// Pairs each JSON key with the member it fills and the range it accepts. routeColor is left out
// because it is optional and ReadLook handles it.
constexpr std::tuple kLookTuningTable{
    TuningValue<HexRgb>("tint", &EnvironmentLook::tint),
    TuningValue("tintAmount", &EnvironmentLook::tintAmount, AtLeast(0)),
    TuningValue("saturation", &EnvironmentLook::saturation, AtLeast(0)),
    TuningValue("detail", &EnvironmentLook::detail, AtLeast(0)),
    TuningValue("bands", &EnvironmentLook::bands, AtLeast(0)),
    TuningValue("grid", &EnvironmentLook::grid, AtLeast(0)),
    TuningValue("edge", &EnvironmentLook::edge, AtLeast(0)),
};

// The storey height alone must be above 0 rather than at least 0; crateTurn is the one number here
// that may be negative.
constexpr std::tuple kDressingTuningTable{
    TuningValue("buildingHeight", &EnvironmentDressing::buildingHeight, AtLeast(0)),
    TuningValue("faceReach", &EnvironmentDressing::faceReach, AtLeast(0)),
    TuningValue("faceFacing", &EnvironmentDressing::faceFacing, AtLeast(0)),
    TuningValue("storey", &EnvironmentDressing::storey, Above(0)),
    TuningValue("windowWidth", &EnvironmentDressing::windowWidth, AtLeast(0)),
    TuningValue("windowHeight", &EnvironmentDressing::windowHeight, AtLeast(0)),
    TuningValue("windowGap", &EnvironmentDressing::windowGap, AtLeast(0)),
    TuningValue("windowSill", &EnvironmentDressing::windowSill, AtLeast(0)),
    TuningValue("windowDepth", &EnvironmentDressing::windowDepth, AtLeast(0)),
    TuningValue<HexRgb>("windowColor", &EnvironmentDressing::windowColor),
    TuningValue("windowGlow", &EnvironmentDressing::windowGlow, AtLeast(0)),
    TuningValue("ledgeHeight", &EnvironmentDressing::ledgeHeight, AtLeast(0)),
    TuningValue("ledgeDepth", &EnvironmentDressing::ledgeDepth, AtLeast(0)),
    TuningValue<HexRgb>("ledgeColor", &EnvironmentDressing::ledgeColor),
    TuningValue("kerbHeight", &EnvironmentDressing::kerbHeight, AtLeast(0)),
    TuningValue("kerbWidth", &EnvironmentDressing::kerbWidth, AtLeast(0)),
    TuningValue("kerbOffset", &EnvironmentDressing::kerbOffset, AtLeast(0)),
    TuningValue<HexRgb>("kerbColor", &EnvironmentDressing::kerbColor),
    TuningValue("lampHeight", &EnvironmentDressing::lampHeight, AtLeast(0)),
    TuningValue("lampRadius", &EnvironmentDressing::lampRadius, AtLeast(0)),
    TuningValue("lampArm", &EnvironmentDressing::lampArm, AtLeast(0)),
    TuningValue("lampSize", &EnvironmentDressing::lampSize, AtLeast(0)),
    TuningValue<HexRgb>("lampColor", &EnvironmentDressing::lampColor),
    TuningValue("propEvery", &EnvironmentDressing::propEvery, AtLeast(0)),
    TuningValue("crateSize", &EnvironmentDressing::crateSize, AtLeast(0)),
    TuningValue("crateTurn", &EnvironmentDressing::crateTurn, Between(-180, 180)),
    TuningValue("barrierLength", &EnvironmentDressing::barrierLength, AtLeast(0)),
    TuningValue("barrierHeight", &EnvironmentDressing::barrierHeight, AtLeast(0)),
    TuningValue<HexRgb>("crateColor", &EnvironmentDressing::crateColor),
    TuningValue<HexRgb>("barrierColor", &EnvironmentDressing::barrierColor),
    TuningValue<HexRgb>("stripeColor", &EnvironmentDressing::stripeColor),
};

void ReadLook(ContentObject& object, EnvironmentLook& look) {
  ReadTuning(object, kLookTuningTable, look);
  // Assigned only when the key yields a colour, so a later layer can replace an earlier route
  // colour but cannot remove it.
  if (std::optional<glm::vec3> route = object.Get<HexRgb>("routeColor")) look.routeColor = route;
  ReadTuning(object.Object("dressing"), kDressingTuningTable, look.dressing);
}

// Reads the look of `theme` from `content` over `look`: its default entry, then the theme's own.
void ReadLooks(ContentFile& content, const std::string& theme, EnvironmentLook& look) {
  ContentObject themes = content.Root().Object("themes", Need::Required);
  ContentObject fallback = content.Root().Object("default");
  ReadLook(fallback, look);
  // An empty or unlisted theme stops at the default entry.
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
