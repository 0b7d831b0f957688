#pragma once
// The low-poly looks of the props, built once per template from the tuning and shared by every
// instance. Every model stands on its origin (y = 0 is the floor) unless said otherwise.
#include "game/world/props/prop_tuning.h"
#include "platform/render/model.h"

namespace game::prop_models {

// A red oil drum with dark rims, a yellow band and a flame sign on its front and back.
rs::ModelPtr Barrel(const BarrelTuning& tuning);
// Half of one face of a crate `thickness` thick, centred on its origin, its outside towards +z:
// a light board framed dark on its top, bottom and +x edges, with half the face's diagonal
// brace (from the middle of its -x edge to its top +x corner). Two of them, the second turned
// half a turn about z, make one face.
rs::ModelPtr CrateBoard(const BoxTuning& tuning, float thickness);
// One log lying along its local y (its object is turned to lay it down), centred on its origin.
rs::ModelPtr Log(const LogPileTuning& tuning, float length);
// The fixed rack the logs lie in: base, corner posts, side rails and back boards.
rs::ModelPtr LogRack(const LogPileTuning& tuning, float depth, float height);
// The rack's front gate of spaced planks (the logs show through), hanging down from its hinge
// at the origin.
rs::ModelPtr LogGate(const LogPileTuning& tuning, float height);
// A door leaf reaching from its hinge at the origin along +x (or -x when `mirrored`).
rs::ModelPtr DoorLeaf(const DoorTuning& tuning, bool mirrored);
// Posts and lintel around the doorway.
rs::ModelPtr DoorFrame(const DoorTuning& tuning);

}  // namespace game::prop_models
