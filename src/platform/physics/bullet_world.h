#pragma once
// Bullet's pieces of one scene's physics world, made and torn down together. The collision
// configuration, whose memory pools take a while to set up, outlives them and serves every scene.
#include "platform/physics/bullet_math.h"

namespace rs::physics {

// Bullet's group and mask test, and no pair between two bodies of one collision family.
struct FamilyFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

struct BulletWorld {
  BulletWorld(btCollisionConfiguration& configuration, const glm::vec3& gravity)
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(ToBt(gravity));
    // Only moving bodies need their bounds refreshed each step; static ones are refreshed
    // when their transform moves.
    world.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    // The solver's passes over the joints and contacts were two thirds of a walking crowd's
    // step at Bullet's 10. Pinned puppets are held by their drives, not the joints, and a
    // limp ragdoll's chains are at most four bodies long, so 4 passes hold them as firmly to
    // the eye (the ragdoll tests hold the same limits).
    world.getSolverInfo().m_numIterations = kSolverIterations;
  }
  static constexpr int kSolverIterations = 4;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  FamilyFilter filter;
  btDiscreteDynamicsWorld world;
};

}  // namespace rs::physics
