#pragma once
// Bullet's pieces of one scene's physics world, made and torn down together.
#include "platform/physics/bullet_math.h"

namespace rs::physics {

struct BulletWorld {
  explicit BulletWorld(const glm::vec3& gravity)
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(ToBt(gravity));
    // Only moving bodies need their bounds refreshed each step; static ones are refreshed
    // when their transform moves.
    world.setForceUpdateAllAabbs(false);
  }
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
};

}  // namespace rs::physics
