#pragma once
// How each kind of level is dressed, by its environment's theme ("street", "snow"), from
// content/data/environment_looks.json: a palette (the authored colours pulled towards a tint
// and made richer or duller), the surface detail the scenery's toon shader draws, and the
// colour of the marks on the ground along the player's route. Themes the file does not list
// take its "default" entry. The installed file is read over the shipped one (built into the
// game), so a value it lacks or gets wrong (reported with its path) keeps the shipped look's.
// The members start at the plain look, which keeps the authored colours as they are.
#include <glm/vec3.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace game {

struct EnvironmentLook {
  static constexpr const char* kFile = "data/environment_looks.json";

  glm::vec3 tint{1.0f};
  float tintAmount = 0.0f;  // 0 keeps the authored colour, 1 is the tint
  float saturation = 1.0f;  // 1 keeps it; above is richer, below greyer
  float detail = 0.0f;      // the shader's "_Detail", 0..1
  float bands = 0.0f;       // metres between bands on upright faces (0: none)
  float grid = 0.0f;        // metres between lines on the ground (0: none)
  float edge = 0.0f;        // metres of darkened edge (0: none)
  std::optional<glm::vec3> routeColor;  // the route marks; none without it

  // An authored colour in this look's palette.
  glm::vec3 Restyle(const glm::vec3& color) const;
};

EnvironmentLook LoadEnvironmentLook(const std::filesystem::path& file, const std::string& theme);
// From the shipped content folder.
EnvironmentLook LoadEnvironmentLook(const std::string& theme);

}  // namespace game
