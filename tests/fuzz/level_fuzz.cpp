// The level reader on any text: no crash, and a level it accepts has stages and only finite
// positions within the bound every level keeps to.
#include "fuzz_support.h"

#include "game/content/reading/content_reader.h"
#include "game/flow/levels/level_file.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<game::LevelDescription> level = game::ParseLevel(text, "levels/Fuzz.json", "Fuzz");
  if (!level) return 0;
  if (level->stages.empty()) std::abort();
  const glm::vec3 spawn = level->spawn.position;
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(spawn[i]) || std::fabs(spawn[i]) > game::kMaxCoordinate) std::abort();
  return 0;
}
