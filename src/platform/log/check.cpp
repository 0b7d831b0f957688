/*
 * Logs each failed check, then aborts a checked build unless an ExpectFaults guard is alive.
 */
#include "platform/log/check.h"

#include <cstdio>
#include <cstdlib>

namespace rs::log {
namespace {

// A count, not a flag, so guards can nest.
int expected = 0;

}  // namespace

ExpectFaults::ExpectFaults() { ++expected; }
ExpectFaults::~ExpectFaults() { --expected; }

bool FaultsStop() {
#ifdef NDEBUG
  return false;
#else
  return expected == 0;
#endif
}

void Fault(std::string_view text, const char* file, int line) {
  Write(Level::Error, text);
  if (!FaultsStop()) return;
  std::fprintf(stderr, "A check failed at %s:%d; checked builds stop here\n", file, line);
  std::abort();
}

}  // namespace rs::log
