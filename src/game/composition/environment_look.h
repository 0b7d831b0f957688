#pragma once
// How each kind of level is dressed, by its environment's theme ("street", "snow"), from
// content/data/environment_looks.json: a palette (the authored colours pulled towards a tint
// and made richer or duller), the surface detail the scenery's toon shader draws, and the
// colour of the marks on the ground along the player's route, and the dressing the theme adds
// to its shapes (window rows, ledges, kerbs, lamps, crates and barriers). Themes the file does not list
// take its "default" entry. The installed file is read over the shipped one (built into the
// game), so a value it lacks or gets wrong (reported with its path) keeps the shipped look's.
// The members start at the plain look, which keeps the authored colours as they are.
#include <glm/vec3.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// What a theme adds to the shapes a level already has, drawn only (no collider: shots, coins,
// ragdolls and the bot meet exactly what they met before). Each part is off at 0.
struct EnvironmentDressing {
  // Boxes at least this tall are buildings: their faces towards the route get rows of windows,
  // one a storey, and a ledge at each storey line above the ground floor.
  float buildingHeight = 0.0f;
  float faceReach = 0.0f;   // faces further from the route than this are left bare (never seen close)
  float faceFacing = 0.0f;  // how squarely a face must look at the route: the cosine of the angle
  float storey = 0.0f;      // metres a storey
  float windowWidth = 0.0f;
  float windowHeight = 0.0f;
  float windowGap = 0.0f;    // metres of wall between two windows, and at each end of a row
  float windowSill = 0.0f;   // the window's bottom above its storey's floor
  float windowDepth = 0.0f;  // how far the glass stands out of the wall
  glm::vec3 windowColor{0.0f};
  float windowGlow = 0.0f;   // 0 dark glass; towards 1 lit from within (a night's windows)
  float ledgeHeight = 0.0f;  // 0: no ledges or sills
  float ledgeDepth = 0.0f;   // how far a ledge stands out of the wall
  glm::vec3 ledgeColor{0.0f};
  // A kerb along each building's front, `kerbOffset` metres out into the street.
  float kerbHeight = 0.0f;
  float kerbWidth = 0.0f;
  float kerbOffset = 0.0f;
  glm::vec3 kerbColor{0.0f};
  // Upright cylinders at least `lampHeight` tall and at most `lampRadius` thick are lamp posts:
  // each gets an arm `lampArm` long reaching towards the route and a lamp at its end.
  float lampHeight = 0.0f;
  float lampRadius = 0.0f;
  float lampArm = 0.0f;
  float lampSize = 0.0f;
  glm::vec3 lampColor{0.0f};
  // On the pavement before every `propEvery`-th building front, crates or a barrier in turn.
  float propEvery = 0.0f;
  float crateSize = 0.0f;
  float crateTurn = 0.0f;  // degrees the top crate is turned on the two below
  float barrierLength = 0.0f;
  float barrierHeight = 0.0f;
  glm::vec3 crateColor{0.0f};
  glm::vec3 barrierColor{0.0f};
  glm::vec3 stripeColor{0.0f};
};

struct EnvironmentLook {
  static constexpr const char* kFile = "data/environment_looks.json";

  glm::vec3 tint{1.0f};
  float tintAmount = 0.0f;              // 0 keeps the authored colour, 1 is the tint
  float saturation = 1.0f;              // 1 keeps it; above is richer, below greyer
  float detail = 0.0f;                  // the shader's "_Detail", 0..1
  float bands = 0.0f;                   // metres between bands on upright faces (0: none)
  float grid = 0.0f;                    // metres between lines on the ground (0: none)
  float edge = 0.0f;                    // metres of darkened edge (0: none)
  std::optional<glm::vec3> routeColor;  // the route marks; none without it
  EnvironmentDressing dressing;

  // An authored colour in this look's palette.
  glm::vec3 Restyle(const glm::vec3& color) const;
};

EnvironmentLook LoadEnvironmentLook(const std::filesystem::path& file, const std::string& theme);
// From the shipped content folder.
EnvironmentLook LoadEnvironmentLook(const std::string& theme);

}  // namespace game
