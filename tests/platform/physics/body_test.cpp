/*
 * Exercises rigid bodies, explosions, colliders, the character controller, collision hooks and
 * scene loading in a small physics scene. A typical test places objects, lets the world run some
 * frames or seconds, then compares transforms, velocities and ray hits with values worked out by
 * hand. Frames drive fixed steps of 0.02 s, and the steps write the poses of dynamic bodies back
 * to their transforms. A transform moved by code therefore needs a frame before a ray cast finds
 * the body in its new place.
 */
#include <gtest/gtest.h>

#include "physics_scene.h"
#include "platform/core/collision.h"
#include "platform/log/log.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/explosion.h"

namespace rs::physics::test {
namespace {

TEST(RigidBody, FallsUnderGravityAndMovesItsTransform) {
  PhysicsScene s;
  RigidBody& ball = s.Ball("ball", {0, 10, 0});
  s.Run(1.0f);
  // 50 steps of 0.02 s with Bullet's semi-implicit Euler: y = 10 - g * dt^2 * n(n+1)/2.
  const float dt = 0.02f;
  // 50 * 51 / 2 = 1275 steps' worth of g * dt^2 is a fall of about 5.003, ending near 4.997. The
  // exact parabola would end at 5.095, far outside the tolerance, so the formula has to follow the
  // integrator.
  const float expected = 10.0f - 9.81f * dt * dt * 50 * 51 / 2;
  EXPECT_NEAR(ball.GetTransform().Position().y, expected, 1e-3f);
  EXPECT_NEAR(ball.Velocity().y, -9.81f, 1e-3f);
}

TEST(RigidBody, RestsOnTheFloorWithoutSinking) {
  PhysicsScene s;
  s.Floor();
  RigidBody& ball = s.Ball("ball", {0, 1, 0}, 0.25f);
  s.Run(3.0f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);
  EXPECT_LT(glm::length(ball.Velocity()), 0.01f);
}

TEST(RigidBody, ForceModesChangeVelocityAsDocumented) {
  // Force and Acceleration are spread over the 0.02 s step, while Impulse and VelocityChange act
  // in full. Only Force and Impulse are divided by the mass. With 10 on a mass of 2 that gives
  // 0.1, 0.2, 5 and 10.
  struct Case {
    ForceMode mode;
    float mass;
    float expectedSpeedAfterOneStep;
  } cases[] = {
      {ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
      {ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
      {ForceMode::Impulse, 2.0f, 10.0f / 2.0f},
      {ForceMode::VelocityChange, 2.0f, 10.0f},
  };
  for (const Case& c : cases) {
    PhysicsScene s;
    RigidBody& ball = s.Ball("ball", {0, 0, 0}, 0.25f, c.mass);
    ball.SetUseGravity(false);
    ball.AddForce({10, 0, 0}, c.mode);
    s.world.Frame(0.02f);
    EXPECT_NEAR(ball.Velocity().x, c.expectedSpeedAfterOneStep, 1e-4f) << static_cast<int>(c.mode);
  }
}

TEST(RigidBody, ForceAtAnOffsetPositionAlsoSpins) {
  PhysicsScene s;
  RigidBody& ball = s.Ball("ball", {0, 0, 0});
  ball.SetUseGravity(false);
  // The offset crossed with the impulse is (0, 0.25, 0) x (0, 0, -1) = (-0.25, 0, 0), a spin about
  // x alone. That leaves y free for the torque check below. No frame is run: these two modes
  // change the velocities at once.
  ball.AddForceAtPosition({0, 0, -1}, {0, 0.25f, 0}, ForceMode::Impulse);
  EXPECT_NEAR(ball.Velocity().z, -1.0f, 1e-5f);
  EXPECT_GT(std::abs(ball.AngularVelocity().x), 1.0f);
  ball.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
  EXPECT_NEAR(ball.AngularVelocity().y, 5.0f, 1e-5f);
}

TEST(Explosion, ZeroAtTheRadiusAndStrongestNearTheCentre) {
  const glm::vec3 centre(0.0f);
  // The falloff 1 - d / radius reaches 0 here. At distance 12 it would be -0.2, so beyond the
  // radius the push must be cut to zero or it would turn into a pull.
  EXPECT_EQ(ExplosionPush(100, centre, 10, 0, {10, 0, 0}), glm::vec3(0.0f));
  EXPECT_EQ(ExplosionPush(100, centre, 10, 0, {0, 0, 12}), glm::vec3(0.0f));
  float previous = 1e9f;
  for (float d : {0.01f, 1.0f, 5.0f, 9.0f, 9.99f}) {
    const float magnitude = glm::length(ExplosionPush(100, centre, 10, 0, {d, 0, 0}));
    EXPECT_NEAR(magnitude, 100.0f * (1.0f - d / 10.0f), 1e-3f);
    EXPECT_LT(magnitude, previous);
    previous = magnitude;
  }
  // The upward modifier lowers the apparent centre, so a body level with it is lifted.
  const glm::vec3 push = ExplosionPush(10, centre, 10, 3, {4, 0, 0});
  // Strength and direction use different centres. The strength comes from the real distance of 4:
  // 10 * (1 - 4 / 10) = 6. The direction comes from the centre lowered by 3, so it runs along (4,
  // 3).
  EXPECT_NEAR(glm::length(push), 6.0f, 1e-4f);
  EXPECT_NEAR(push.y / push.x, 3.0f / 4.0f, 1e-4f);
}

TEST(Explosion, PushesBodiesAtTheirCentreOfMass) {
  PhysicsScene s;
  RigidBody& ball = s.Ball("ball", {3, 0, 0});
  ball.SetUseGravity(false);
  ball.AddExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::VelocityChange);
  // At distance 3 of 10 the push is 10 * (1 - 0.3) = 7. It acts through the centre of mass, so it
  // must add no spin.
  EXPECT_NEAR(ball.Velocity().x, 7.0f, 1e-4f);
  EXPECT_NEAR(glm::length(ball.AngularVelocity()), 0.0f, 1e-6f);
  // Gravity stays on for this body, but no frame runs, so an exact zero can be expected.
  RigidBody& far = s.Ball("far", {20, 0, 0});
  far.AddExplosionForce(10, {0, 0, 0}, 10, 0, ForceMode::VelocityChange);
  EXPECT_EQ(far.Velocity(), glm::vec3(0.0f));
}

TEST(RigidBody, BadMassAndNonFiniteValuesAreRefused) {
  PhysicsScene s;
  log::Capture capture;
  // A mass of 0 is reported under the object's name and leaves the body static instead of failing
  // the creation.
  RigidBody& ball = s.Ball("ball", {0, 5, 0}, 0.25f, 0.0f);
  EXPECT_TRUE(capture.Contains("'ball'"));
  EXPECT_FALSE(ball.IsDynamic());
  s.Run(0.5f);
  EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 5.0f);  // static: it does not fall

  // A valid mass makes the same body dynamic again, which the fall at the end relies on. The
  // capture is cleared so that the count below covers only the three refused calls.
  ball.SetMass(1.0f);
  capture.Clear();
  ball.AddForce({NAN, 0, 0}, ForceMode::Impulse);
  ball.SetVelocity({0, INFINITY, 0});
  ball.AddExplosionForce(NAN, {0, 0, 0}, 10);
  // One error for each refused call. None of the bad values may reach the simulation, where a
  // single NaN would spoil the body's pose for good.
  EXPECT_EQ(capture.Errors().size(), 3u);
  s.world.Frame(0.02f);
  EXPECT_TRUE(std::isfinite(ball.GetTransform().Position().y));
  EXPECT_LT(ball.GetTransform().Position().y, 5.0f);
}

TEST(RigidBody, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  PhysicsScene s;
  RigidBody& paddle = s.Ball("paddle", {-2, 0, 0}, 0.5f);
  paddle.SetKinematic(true);
  RigidBody& ball = s.Ball("ball", {0, 0, 0}, 0.25f);
  ball.SetUseGravity(false);
  for (int i = 0; i < 60; ++i) {
    // The paddle is moved only through its transform, from x = -2 to -2 + 0.05 * 59 = 0.95, which
    // takes it through the ball's starting place.
    paddle.GetTransform().SetPosition({-2.0f + 0.05f * i, 0, 0});
    s.world.Frame(kFrame);
  }
  const glm::vec3 reached = paddle.GetTransform().Position();
  EXPECT_NEAR(paddle.WorldCenterOfMass().x, reached.x, 1e-4f);  // the body is where the transform is
  RaycastHit hit;
  ASSERT_TRUE(s.physics.Raycast({reached.x, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.rigidBody.Get(), &paddle);
  EXPECT_GT(ball.GetTransform().Position().x, 0.5f);  // shoved along
  EXPECT_GT(ball.Velocity().x, 0.0f);
}

// A weightless ball at `at` whose object is a child of the object "holder", a frame after both
// were made.
RigidBody& HeldBall(PhysicsScene& s, glm::vec3 at) {
  SceneObject& holder = s.world.CreateObject("holder");
  RigidBody& ball = s.Ball("ball", at);
  ball.SetUseGravity(false);
  // Parented only after the body exists, so the tests can tell a move of the ball's own transform
  // from one it inherits.
  ball.GetTransform().SetParent(&holder.GetTransform());
  s.world.Frame(kFrame);
  return ball;
}

TEST(RigidBody, OwnPositionTeleportsButAParentMoveDoesNot) {
  PhysicsScene s;
  RigidBody& ball = HeldBall(s, {0, 0, 0});
  SceneObject& holder = ball.GetTransform().Parent()->Object();

  // Through the hierarchy alone this would carry the ball to x = 5. The next step writes the
  // body's world pose back over it.
  holder.GetTransform().SetPosition({5, 0, 0});
  s.world.Frame(kFrame);
  EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-5f);  // the body keeps its world place

  // A position set on the body's own transform is taken as a teleport. It is a world position: the
  // holder still stands at x = 5, yet the ball must end at (1, 2, 3).
  ball.GetTransform().SetPosition({1, 2, 3});
  s.world.Frame(kFrame);
  EXPECT_NEAR(glm::distance(ball.WorldCenterOfMass(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(ball.GetTransform().Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

// Moves its object in every Update, after the frame's physics steps have written the poses.
struct Mover : Component {
  glm::vec3 step{0.0f};
  void Update() override { GetTransform().SetPosition(GetTransform().Position() + step); }
};

TEST(RigidBody, AParentMovedAfterTheStepLeavesTheBodyWhereItWasEveryFrame) {
  PhysicsScene s;
  RigidBody& ball = HeldBall(s, {0, 1, 0});
  SceneObject& holder = ball.GetTransform().Parent()->Object();
  // The holder drifts 2.5 in all over the five frames. Each check comes after that frame's Update
  // has moved it, so a ball carried along even once would be 0.5 off.
  holder.AddComponent<Mover>().step = {0.5f, 0, 0};
  for (int i = 0; i < 5; ++i) {
    s.world.Frame(kFrame);
    EXPECT_NEAR(glm::distance(ball.GetTransform().Position(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f) << "frame " << i;
  }
  holder.GetComponent<Mover>()->step = glm::vec3(0.0f);
  s.world.Frame(kFrame);  // nothing moves now: the pose stays as written
  EXPECT_NEAR(glm::distance(ball.GetTransform().Position(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(ball.WorldCenterOfMass(), glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
}

TEST(Collider, CentreOffsetMovesTheShapeAndTheCentreOfMass) {
  PhysicsScene s;
  s.world.BeginBatch();
  SceneObject& o = s.world.CreateObject("offset");
  auto& box = o.AddComponent<BoxCollider>();
  box.SetSize({1, 1, 1});
  box.SetCenter({0, 2, 0});
  o.GetTransform().SetLocalScale({2, 2, 2});
  s.world.EndBatch();
  RaycastHit hit;
  ASSERT_TRUE(s.physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_NEAR(hit.point.y, 5.0f, 1e-3f);  // centre 2 and half size 0.5, both scaled by 2
  // Added after the collider, the body has to take over the shape already there. Its centre of
  // mass is the scaled offset, 2 * 2 = 4, and not the object's origin.
  auto& body = o.AddComponent<RigidBody>();
  EXPECT_NEAR(body.WorldCenterOfMass().y, 4.0f, 1e-4f);
}

TEST(Collider, CollidersOfChildObjectsMoveWithTheRigidBodyAbove) {
  PhysicsScene s;
  s.Floor();
  s.world.BeginBatch();
  SceneObject& cart = s.world.CreateObject("cart");
  cart.GetTransform().SetPosition({0, 2, 0});
  Collider* wheels[2];
  for (int i = 0; i < 2; ++i) {
    SceneObject& wheel = s.world.CreateObject(i ? "right" : "left", &cart.GetTransform());
    wheel.GetTransform().SetLocalPosition({i ? 1.0f : -1.0f, 0, 0});
    auto& box = wheel.AddComponent<BoxCollider>();
    box.SetSize({0.5f, 0.5f, 0.5f});
    wheels[i] = &box;
  }
  RigidBody& body = cart.AddComponent<RigidBody>();
  s.world.EndBatch();
  // The wheels' colliders join the body of the object above them instead of becoming bodies of
  // their own, which would make three.
  EXPECT_EQ(s.physics.BodyCount(), 2u);  // the floor and the cart
  EXPECT_EQ(wheels[1]->AttachedRigidBody(), &body);
  s.Run(2.0f);
  EXPECT_NEAR(cart.GetTransform().Position().y, 0.25f, 0.02f);  // rests level on both wheels
  EXPECT_NEAR(cart.GetTransform().Up().y, 1.0f, 1e-3f);
  RaycastHit hit;
  // The hit tells the two apart: the collider is the child's that was struck, the rigid body is
  // the parent's.
  ASSERT_TRUE(s.physics.Raycast({1, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider.Get(), wheels[1]);
  EXPECT_EQ(hit.rigidBody.Get(), &body);

  // Without the rigid body the wheels are static bodies of their own, where they stand.
  body.SetEnabled(false);
  EXPECT_EQ(s.physics.BodyCount(), 3u);
  EXPECT_EQ(wheels[0]->AttachedRigidBody(), nullptr);
  ASSERT_TRUE(s.physics.Raycast({-1, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider.Get(), wheels[0]);
  EXPECT_FALSE(hit.rigidBody);
}

TEST(CharacterController, HoldsAKinematicCapsuleOnThePlayerRoot) {
  PhysicsScene s;
  SceneObject& player = s.world.CreateObject("player");
  player.AddComponent<CharacterController>();
  RaycastHit hit;
  ASSERT_TRUE(s.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  // The capsule's top is 2 above the object's position.
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
  player.GetTransform().SetPosition({10, 0, 0});
  s.world.Frame(0.02f);  // queries see the poses of the last physics step
  EXPECT_FALSE(s.physics.Raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  ASSERT_TRUE(s.physics.Raycast({10, 5, 0}, {0, -1, 0}, 10, hit));
  // The capsule belongs to the controller and not to a RigidBody component, so the hit names no
  // rigid body.
  EXPECT_FALSE(hit.rigidBody);
}

// Counts collision-begin calls and remembers who was on the other side.
class ContactCounter : public Component {
 public:
  int begins = 0;
  // Plain pointers, good only while the objects live. The test that reads them destroys nothing.
  SceneObject* lastOther = nullptr;
  Component* ownCollider = nullptr;
  glm::vec3 normal{0.0f};

 protected:
  void OnCollisionBegin(const Collision& c) override {
    ++begins;
    lastOther = c.other;
    ownCollider = c.ownCollider;
    normal = c.normal;
  }
};

TEST(Collision, BeginReachesBothSidesOncePerContactStart) {
  PhysicsScene s;
  SceneObject& floor = s.Floor();
  auto& floorCounter = floor.AddComponent<ContactCounter>();
  RigidBody& ball = s.Ball("ball", {0, 1, 0});
  auto& ballCounter = ball.Object().AddComponent<ContactCounter>();
  // The ball stays in contact over many steps after landing, but only the start of the contact may
  // count.
  s.Run(2.0f);  // lands and rests
  EXPECT_EQ(ballCounter.begins, 1);
  EXPECT_EQ(floorCounter.begins, 1);
  EXPECT_EQ(ballCounter.lastOther, &floor);
  EXPECT_EQ(floorCounter.lastOther, &ball.Object());
  EXPECT_EQ(ballCounter.ownCollider, ball.Object().GetComponent<Collider>());
  EXPECT_GT(ballCounter.normal.y, 0.9f);  // from the floor towards the ball
  EXPECT_LT(floorCounter.normal.y, -0.9f);

  // Lifted clear and dropped again: a new contact, a new begin.
  ball.GetTransform().SetPosition({0, 1, 0});
  ball.SetVelocity({0, 0, 0});
  s.Run(2.0f);
  EXPECT_EQ(ballCounter.begins, 2);
  EXPECT_EQ(floorCounter.begins, 2);
}

// Destroys the other object when touched, as a killer collider would.
class Destroyer : public Component {
 public:
  int begins = 0;

 protected:
  void OnCollisionBegin(const Collision& c) override {
    ++begins;
    // Runs while the contact is still being reported, so the other side may be gone before its own
    // turn to hear of it comes.
    GetWorld().Destroy(*c.other);
  }
};

TEST(Collision, AHookMayDestroyTheOtherSide) {
  PhysicsScene s;
  SceneObject& floor = s.Floor();
  auto& floorHook = floor.AddComponent<Destroyer>();
  RigidBody& ball = s.Ball("ball", {0, 0.5f, 0});
  auto& ballHook = ball.Object().AddComponent<Destroyer>();
  // These turn empty when their target is destroyed, so they can be asked afterwards which side is
  // left. The plain references above cannot.
  Ref<SceneObject> floorRef(&floor), ballRef(&ball.Object());
  Ref<Destroyer> floorHookRef(&floorHook), ballHookRef(&ballHook);
  s.Run(1.0f);
  // Whichever side hears first removes the other, which then hears nothing.
  EXPECT_NE(bool(floorRef), bool(ballRef));
  const Destroyer* survivor = floorRef ? floorHookRef.Get() : ballHookRef.Get();
  ASSERT_NE(survivor, nullptr);
  EXPECT_EQ(survivor->begins, 1);
  // The destroyed object's body must have left the simulation too.
  EXPECT_EQ(s.physics.BodyCount(), 1u);
}

TEST(PhysicsSystem, OutcomeDoesNotDependOnTheFrameRate) {
  auto simulate = [](float frame) {
    PhysicsScene s;
    s.Floor();
    RigidBody& ball = s.Ball("ball", {0, 3, 0});
    ball.SetVelocity({2, 0, 1});
    s.Run(2.0f, frame);
    return ball.GetTransform().Position();
  };
  const glm::vec3 at60 = simulate(1.0f / 60);
  // Compared exactly and not within a tolerance: the frame length only decides when the fixed
  // steps run, so each rate has to make the same steps in the same number.
  EXPECT_EQ(simulate(1.0f / 30), at60);
  EXPECT_EQ(simulate(1.0f / 120), at60);
}

TEST(PhysicsSystem, SceneLoadStartsAFreshWorldAndKeepsKeptBodies) {
  PhysicsScene s;
  s.world.Scenes().Add("a", [](World& w) { w.CreateObject("floor").AddComponent<BoxCollider>().SetSize({10, 1, 10}); });
  s.world.Scenes().Add("b", [](World&) {});
  s.world.LoadScene("a");
  // Made after scene "a" has loaded, so without the next call it would go when "b" replaces that
  // scene.
  RigidBody& kept = s.Ball("kept", {0, 5, 0});
  s.world.DontDestroyOnLoad(kept.Object());
  EXPECT_EQ(s.physics.BodyCount(), 2u);
  s.world.LoadScene("b");
  EXPECT_EQ(s.physics.BodyCount(), 1u);
  s.Run(0.5f);
  // 25 steps drop it by 9.81 * 0.0004 * 325, about 1.28, to roughly 3.72. Scene "b" has no floor
  // to stop it.
  EXPECT_LT(kept.GetTransform().Position().y, 4.0f);  // still simulated
  RaycastHit hit;
  EXPECT_TRUE(s.physics.Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.rigidBody.Get(), &kept);
}

}  // namespace
}  // namespace rs::physics::test
