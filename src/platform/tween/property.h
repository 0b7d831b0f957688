#pragma once
// How each animated property is read, written and stepped: the part of a tween that knows what
// it moves. Timing, loops and callbacks live in TweenSystem.
#include "platform/tween/tween_record.h"

namespace rs::tween {

// Reads the start value from the target and resolves a relative end.
void ReadStart(TweenRecord& record);
// Distance from the start to the end, for speed-based durations (degrees for rotations).
float Distance(const TweenRecord& record);
// Writes the value at eased progress `eased` (0 = start, 1 = end).
void Apply(TweenRecord& record, float eased);
// Moves start and end on by one change, for incremental loops.
void StepIncrement(TweenRecord& record);

// The offset of a punch at eased progress p, as a fraction of the punch: out along the punch
// and back, `vibrato` more swings of falling size, the backward swings scaled by
// `elasticity`. Exactly 0 at p = 0 and p = 1.
float PunchOffset(float p, int vibrato, float elasticity);

}  // namespace rs::tween
