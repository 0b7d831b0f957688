#pragma once
// Counts heap allocations made through operator new, so benchmarks can show that the steady
// state of the loop allocates nothing.
#include <cstdint>

namespace rs::bench {
uint64_t AllocationCount();
}
