#pragma once
// Memory for routine frames. A frame freed goes onto a free list kept per size class and the
// next routine of that class takes it back, so a game that keeps starting the same routines
// (a coin burst per kill, a stage's waits) stops allocating once it has seen its peak. Frames
// above the largest class come from the heap each time.
#include <cstddef>

namespace rs::routine_frames {

void* Allocate(std::size_t size);
void Free(void* frame, std::size_t size) noexcept;

}  // namespace rs::routine_frames
