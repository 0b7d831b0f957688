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

#include "game/content/tables/tuning_table.h"

namespace game {

// What a theme adds to the shapes a level already has, drawn only (no collider: shots, coins,
// ragdolls and the bot meet exactly what they met before). Each part is off at 0.
#define GAME_ENVIRONMENT_DRESSING_TUNING(ROW)                                                                       \
  /* Boxes at least this tall are buildings: their faces towards the route get rows of windows, one a storey, and a \
   * ledge at each storey line above the ground floor. */                                                           \
  ROW(float, buildingHeight, 0.0f, Tuned(AtLeast(0)))                                                               \
  /* faces further from the route than this are left bare (never seen close) */                                     \
  ROW(float, faceReach, 0.0f, Tuned(AtLeast(0)))                                                                    \
  /* how squarely a face must look at the route: the cosine of the angle */                                         \
  ROW(float, faceFacing, 0.0f, Tuned(AtLeast(0)))                                                                   \
  /* metres a storey */                                                                                             \
  ROW(float, storey, 0.0f, Tuned(Above(0)))                                                                         \
  ROW(float, windowWidth, 0.0f, Tuned(AtLeast(0)))                                                                  \
  ROW(float, windowHeight, 0.0f, Tuned(AtLeast(0)))                                                                 \
  /* metres of wall between two windows, and at each end of a row */                                                \
  ROW(float, windowGap, 0.0f, Tuned(AtLeast(0)))                                                                    \
  /* the window's bottom above its storey's floor */                                                                \
  ROW(float, windowSill, 0.0f, Tuned(AtLeast(0)))                                                                   \
  /* how far the glass stands out of the wall */                                                                    \
  ROW(float, windowDepth, 0.0f, Tuned(AtLeast(0)))                                                                  \
  ROW(glm::vec3, windowColor, glm::vec3(0.0f), Tuned(HexRgb{}))                                                     \
  /* 0 dark glass; towards 1 lit from within (a night's windows) */                                                 \
  ROW(float, windowGlow, 0.0f, Tuned(AtLeast(0)))                                                                   \
  /* 0: no ledges or sills */                                                                                       \
  ROW(float, ledgeHeight, 0.0f, Tuned(AtLeast(0)))                                                                  \
  /* how far a ledge stands out of the wall */                                                                      \
  ROW(float, ledgeDepth, 0.0f, Tuned(AtLeast(0)))                                                                   \
  ROW(glm::vec3, ledgeColor, glm::vec3(0.0f), Tuned(HexRgb{}))                                                      \
  /* A kerb along each building's front, `kerbOffset` metres out into the street. */                                \
  ROW(float, kerbHeight, 0.0f, Tuned(AtLeast(0)))                                                                   \
  ROW(float, kerbWidth, 0.0f, Tuned(AtLeast(0)))                                                                    \
  ROW(float, kerbOffset, 0.0f, Tuned(AtLeast(0)))                                                                   \
  ROW(glm::vec3, kerbColor, glm::vec3(0.0f), Tuned(HexRgb{}))                                                       \
  /* Upright cylinders at least `lampHeight` tall and at most `lampRadius` thick are lamp posts: each gets an arm   \
   * `lampArm` long reaching towards the route and a lamp at its end. */                                            \
  ROW(float, lampHeight, 0.0f, Tuned(AtLeast(0)))                                                                   \
  ROW(float, lampRadius, 0.0f, Tuned(AtLeast(0)))                                                                   \
  ROW(float, lampArm, 0.0f, Tuned(AtLeast(0)))                                                                      \
  ROW(float, lampSize, 0.0f, Tuned(AtLeast(0)))                                                                     \
  ROW(glm::vec3, lampColor, glm::vec3(0.0f), Tuned(HexRgb{}))                                                       \
  /* On the pavement before every `propEvery`-th building front, crates or a barrier in turn. */                    \
  ROW(float, propEvery, 0.0f, Tuned(AtLeast(0)))                                                                    \
  ROW(float, crateSize, 0.0f, Tuned(AtLeast(0)))                                                                    \
  /* degrees the top crate is turned on the two below */                                                            \
  ROW(float, crateTurn, 0.0f, Tuned(Between(-180, 180)))                                                            \
  ROW(float, barrierLength, 0.0f, Tuned(AtLeast(0)))                                                                \
  ROW(float, barrierHeight, 0.0f, Tuned(AtLeast(0)))                                                                \
  ROW(glm::vec3, crateColor, glm::vec3(0.0f), Tuned(HexRgb{}))                                                      \
  ROW(glm::vec3, barrierColor, glm::vec3(0.0f), Tuned(HexRgb{}))                                                    \
  ROW(glm::vec3, stripeColor, glm::vec3(0.0f), Tuned(HexRgb{}))

struct EnvironmentDressing {
  GAME_ENVIRONMENT_DRESSING_TUNING(GAME_TUNING_MEMBER)
};

// A row a value (see game/content/tables/tuning_table.h).
#define GAME_ENVIRONMENT_LOOK_TUNING(ROW)                \
  ROW(glm::vec3, tint, glm::vec3(1.0f), Tuned(HexRgb{})) \
  /* 0 keeps the authored colour, 1 is the tint */       \
  ROW(float, tintAmount, 0.0f, Tuned(AtLeast(0)))        \
  /* 1 keeps it; above is richer, below greyer */        \
  ROW(float, saturation, 1.0f, Tuned(AtLeast(0)))        \
  /* the shader's "_Detail", 0..1 */                     \
  ROW(float, detail, 0.0f, Tuned(AtLeast(0)))            \
  /* metres between bands on upright faces (0: none) */  \
  ROW(float, bands, 0.0f, Tuned(AtLeast(0)))             \
  /* metres between lines on the ground (0: none) */     \
  ROW(float, grid, 0.0f, Tuned(AtLeast(0)))              \
  /* metres of darkened edge (0: none) */                \
  ROW(float, edge, 0.0f, Tuned(AtLeast(0)))

struct EnvironmentLook {
  GAME_ENVIRONMENT_LOOK_TUNING(GAME_TUNING_MEMBER)
  static constexpr const char* kFile = "data/environment_looks.json";

  std::optional<glm::vec3> routeColor;  // the route marks; none without it
  EnvironmentDressing dressing;

  // An authored colour in this look's palette.
  glm::vec3 Restyle(const glm::vec3& color) const;
};

EnvironmentLook LoadEnvironmentLook(const std::filesystem::path& file, const std::string& theme);
// From the shipped content folder.
EnvironmentLook LoadEnvironmentLook(const std::string& theme);

}  // namespace game
