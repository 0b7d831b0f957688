#pragma once
// Two tiers of errors, beside the content errors a reader collects with their JSON path:
//  - RS_CHECK(condition, format, args...): a programmer's mistake, a wiring fault no player or
//    content file can cause (a template built without a part its code takes for granted, a
//    call out of order). Checked builds (Debug, Asan: no NDEBUG) stop at the first one; Release
//    logs it as an error and goes on, so a player's run survives what a test missed. A test
//    that provokes one on purpose holds an rs::log::ExpectFaults while it does.
//  - RS_CHECK_OR_RETURN(condition, format, args...) and RS_CHECK_OR_RETURN_VALUE(condition,
//    value, ...): the same check where the code cannot go on without what is missing: it
//    returns (value) after the fault, in Release too.
// The text is logged once, exactly as given, and formatted only when the check fails; a
// checked build names the source place on stderr before it stops.
#include <string_view>

#include "platform/log/log.h"

namespace rs::log {

// Logs a failed check and, in a checked build without an ExpectFaults, stops the run.
void Fault(std::string_view text, const char* file, int line);

// While one lives, a failed check is logged but does not stop a checked build (a test of how
// the game copes with a wiring fault).
class ExpectFaults {
 public:
  ExpectFaults();
  ~ExpectFaults();
  ExpectFaults(const ExpectFaults&) = delete;
  ExpectFaults& operator=(const ExpectFaults&) = delete;
};

// Whether a failed check stops the run here and now.
bool FaultsStop();

}  // namespace rs::log

#define RS_CHECK(condition, ...)                                                      \
  do {                                                                                \
    if (!(condition)) ::rs::log::Fault(fmt::format(__VA_ARGS__), __FILE__, __LINE__); \
  } while (false)

#define RS_CHECK_OR_RETURN_VALUE(condition, value, ...)               \
  do {                                                                \
    if (!(condition)) {                                               \
      ::rs::log::Fault(fmt::format(__VA_ARGS__), __FILE__, __LINE__); \
      return value;                                                   \
    }                                                                 \
  } while (false)

// The value left empty: a plain return.
#define RS_CHECK_OR_RETURN(condition, ...) RS_CHECK_OR_RETURN_VALUE(condition, , __VA_ARGS__)
