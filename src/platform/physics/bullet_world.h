#pragma once
// Bullet's pieces of one scene's physics world, made and torn down together. The collision
// configuration, whose memory pools take a while to set up, outlives them and serves every scene.
#include "platform/physics/bullet_math.h"

namespace rs::physics {

struct BulletWorld {
  BulletWorld(btCollisionConfiguration& configuration, const glm::vec3& gravity)
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(ToBt(gravity));
    // Only moving bodies need their bounds refreshed each step; static ones are refreshed
    // when their transform moves.
    world.setForceUpdateAllAabbs(false);
  }
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
};

}  // namespace rs::physics
