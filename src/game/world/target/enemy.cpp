/*
 * Runs a ragdoll enemy from its creation to its removal. MoveTo sets the target, and Update then
 * walks to the priority point, on to the target, and starts the attack routine once near. A hit
 * enters at TakeDamage, passes through the base class into OnDamageTaken (helmet, flash, push,
 * knock-down) and, when health runs out, into Die; the signals hear of the hit last. Falling and
 * getting up share _tween and _hasFallen, so a new hit kills the running tween before it touches
 * the muscles. Death stops Update and LateUpdate, and SinkAndRemove later destroys the object.
 */
#include "game/world/target/enemy.h"

#include <algorithm>
#include <array>

#include <glm/gtc/quaternion.hpp>

#include "game/content/signals/game_signals.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/target/hit_flash.h"
#include "game/world/target/i_landing_point.h"
#include "game/world/time/game_speed.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/log/check.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_system.h"
#include "platform/random/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/virtual_camera_system.h"
#include "platform/tween/tween_system.h"

namespace game {

namespace {

// Normalised linear interpolation the short way round.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t) {
  // A quaternion and its negative are the same rotation, so the flip changes only the path taken.
  // With unit inputs and t in 0..1 it also keeps the sum from cancelling out to zero length before
  // it is normalised.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void Enemy::Inject(rs::di::Resolver& resolver) {
  _gameSignals = resolver.ResolveRef<GameSignals>();
  _playerHealthController = resolver.Resolve<PlayerHealthController>();
}

rs::Transform* Enemy::physicsRoot() const {
  rs::puppet::Puppet* puppet = _ragrig.Get();
  return puppet ? &puppet->PhysicsRoot() : nullptr;
}

void Enemy::OnCreate() {
  BaseEntity::OnCreate();
  if (!_ragrig) _ragrig = Object().GetComponentInChildren<rs::puppet::Puppet>(/*includeInactive=*/true);
  if (!animator) animator = Object().GetComponentInChildren<rs::anim::Animator>(/*includeInactive=*/true);
  RS_CHECK(_ragrig, "Enemy \"{}\" has no ragdoll: it cannot be knocked about or die limp", Object().Name());
  RS_CHECK(animator, "Enemy \"{}\" has no animator", Object().Name());
  if (skinnedMeshRenderers.empty() && _ragrig) {
    for (const rs::puppet::Muscle& m : _ragrig->muscles)
      if (rs::Transform* t = m.transform.Get())
        if (auto* r = t->Object().GetComponent<rs::MeshRenderer>()) skinnedMeshRenderers.emplace_back(r);
  }
  ShowMaterial(skinnedMeshRenderers, defaultMaterial);
  // The helmet rides on the head without colliding until it is shot off.
  if (rs::physics::RigidBody* h = helmet.Get())
    if (auto* collider = h->Object().GetComponent<rs::physics::Collider>()) collider->SetEnabled(false);
}

void Enemy::Start() {
  // The camera is read once, here. Without one, IsOnScreen counts the enemy as visible and the
  // puppet gets no viewer to rest by.
  _mainCamera = GetWorld().System<rs::VirtualCameraSystem>().ActiveCamera();
  if (rs::puppet::Puppet* puppet = _ragrig.Get(); puppet && _mainCamera) {
    // Past this distance a walking puppet on a full pin looks no different riding its animation.
    puppet->viewer = rs::TransformRef(&_mainCamera->GetTransform());
    puppet->restDistance = behaviour.puppetRestDistance;
    puppet->wakeSeconds = behaviour.puppetWakeSeconds;
  }
  StartRoutine(ActivatePuppet());
}

// Waking needs both flags. A MoveTo or hit during the wait only sets _puppetWanted, and this
// routine then wakes the puppet; a request after the wait wakes it at once.
rs::Routine Enemy::ActivatePuppet() {
  co_await rs::WaitSeconds(behaviour.puppetActivationSeconds);
  _puppetMayWake = true;
  if (_puppetWanted) WakePuppet();
}

void Enemy::WakePuppet() {
  // An enemy standing still on its animation looks the same kinematic, at a fraction of the
  // physics: the ragdoll goes active once the enemy walks or is hit, not before.
  _puppetWanted = true;
  if (!_puppetMayWake) return;
  // A death by animation keeps the ragdoll on the animation.
  if (isDead() && tuning.kinematicDying) return;
  rs::puppet::Puppet* puppet = _ragrig.Get();
  if (!puppet) return;
  if (puppet->Mode() != rs::puppet::PuppetMode::Active) puppet->SetMode(rs::puppet::PuppetMode::Active);
  // A far puppet that rests takes the push of a hit as a dynamic one does.
  puppet->Wake();
}

bool Enemy::IsOnScreen() const {
  const rs::Camera* camera = _mainCamera.Get();
  if (!camera) return true;  // nothing to be off the edge of
  // Only the sideways position counts: 0 is the left edge and 1 the right. An enemy above or below
  // the picture still acts.
  const float x = camera->WorldToViewportPoint(GetTransform().Position()).x;
  return x >= 0.0f && x <= 1.0f;
}

void Enemy::Update() {
  if (isDead()) return;
  // Off the side of the screen nothing happens at all, not even the pin damage wearing off.
  if (!IsOnScreen()) return;
  const float dt = GetWorld().GetClock().DeltaTime();
  // Pin damage wears off by 1 a second, so only hits in quick succession add up to a knock-down.
  if (_currentPinDamage > 0.0f) _currentPinDamage -= dt;
  rs::Transform* target = _moveTarget.Get();
  if ((_hasFallen && !tuning.canWalkDuringHit) || !target) return;

  const glm::vec3 position = GetTransform().Position();
  // The point holds the enemy back from the player until it is reached once; after that it is
  // ignored. If the point is gone, the enemy heads straight for its target.
  if (rs::Transform* point = priorityMovementPoint.Get(); point && !_hasCompletedPriorityMovement) {
    WalkTowards(point->Position(), dt);
    // Measured after the step and without height, so a point set above or below the enemy's feet
    // can still be reached.
    const glm::vec3 offset = point->Position() - GetTransform().Position();
    if (glm::length(glm::vec2(offset.x, offset.z)) < behaviour.priorityPointReach) _hasCompletedPriorityMovement = true;
    return;
  }
  if (glm::distance(position, target->Position()) > behaviour.attackDistance) {
    WalkTowards(target->Position(), dt);
  } else if (PlayerHealthController* player = _playerHealthController.Get();
             player && !player->isDead() && !_attackRoutine) {
    // The handle stays set for the whole swing, which keeps a second one from starting beside it.
    // AttackPlayer clears it at its end, and a later Update may begin the next.
    _attackRoutine = StartRoutine(AttackPlayer());
  }
}

void Enemy::WalkTowards(const glm::vec3& point, float dt) {
  rs::Transform& t = GetTransform();
  glm::vec3 direction = point - t.Position();
  direction.y = 0.0f;
  const float length = glm::length(direction);
  // Standing on the point leaves no direction: dividing by this length would give a useless
  // heading for both the step and the turn.
  if (length < 0.00001f) return;
  direction /= length;
  t.SetPosition(t.Position() + direction * dt * tuning.moveSpeed);
  const glm::quat look = glm::quatLookAt(direction, glm::vec3(0, 1, 0));
  // The clamp stops a long frame from turning past the goal: at a turnRate of 5, a 0.3 s frame
  // gives 1.5 and is cut to 1, which faces the point exactly.
  t.SetRotation(Nlerp(t.Rotation(), look, std::clamp(dt * behaviour.turnRate, 0.0f, 1.0f)));
}

rs::Routine Enemy::AttackPlayer() {
  if (rs::anim::Animator* a = animator.Get()) {
    a->SetBool(Moving, false);
    a->SetTrigger(Attack);
  }
  co_await rs::WaitSeconds(behaviour.attackSeconds);
  // Killed during the swing, or the player already down: the blow lands nothing.
  PlayerHealthController* player = _playerHealthController.Get();
  // Distance is not tested again, so a swing once begun lands even if the two have moved apart
  // meanwhile.
  if (!isDead() && player && player->currentHealth > 0) player->TakeDamage(behaviour.attackDamage);
  _attackRoutine = {};
}

void Enemy::StageStarted() { WakePuppet(); }

void Enemy::MoveTo(rs::Transform* target) {
  WakePuppet();
  if (rs::anim::Animator* a = animator.Get()) a->SetBool(Moving, true);
  _moveTarget = rs::TransformRef(target);
}

glm::vec3 Enemy::HitPointOf(const rs::SceneObject* source) const {
  if (const ILandingPoint* shot = source ? source->GetComponent<ILandingPoint>() : nullptr)
    if (const glm::vec3* landing = shot->LandingPoint()) return *landing;
  // The first child of the physics root is the pelvis, which follows the ragdoll even when the
  // enemy's own transform has stayed behind.
  const rs::Transform* root = physicsRoot();
  return root && root->ChildCount() > 0 ? root->GetChild(0)->Position() : GetTransform().Position();
}

void Enemy::TakeDamage(int damage, float damageMultiplier, rs::SceneObject* source, BodyPiece bodyPiece) {
  // The same test as in the base class, repeated so that a hit it ignores raises no OnEnemyHit.
  if (damage == 0 || isDead()) return;
  const int healthBefore = currentHealth;
  // Read before the hit is settled, because LoseHelmet clears the reference on the way.
  const bool helmetOn = static_cast<bool>(helmet);
  // Must be set before the base call, which reaches ShowImpact through OnDamageTaken.
  _hitPoint = HitPointOf(source);
  BaseEntity::TakeDamage(damage, damageMultiplier, source, bodyPiece);
  GameSignals* signals = _gameSignals.Get();
  if (!signals) return;
  EnemyHit hit;
  hit.entity = this;
  hit.point = _hitPoint;
  hit.blocked = bodyPiece == BodyPiece::HEAD && helmetOn;
  // A kill shows what the shot dealt, not just the health that was left.
  hit.damage =
      isDead() ? static_cast<int>(static_cast<float>(damage) * damageMultiplier) : healthBefore - currentHealth;
  hit.headShot = bodyPiece == BodyPiece::HEAD;
  hit.killed = isDead();
  // Raised after the base call, so on a kill the listeners get OnEnemyDied and OnDead before this.
  // The object still exists then, as Die only schedules its removal.
  signals->OnEnemyHit.Raise(hit);
}

// A burst in the body's own colour where the shot landed.
void Enemy::ShowImpact() {
  auto* effect = Object().GetComponentInChildren<rs::ParticleSystem>();
  if (!effect) return;
  if (defaultMaterial) {
    const glm::vec4 body = defaultMaterial->Color();
    effect->startColor = body;
    // The burst darkens to 60% of the body's colour while its alpha runs to 0: (1, 0.5, 0) ends at
    // (0.6, 0.3, 0), fully clear.
    effect->colorOverLifetimeEnd = {glm::vec3(body) * 0.6f, 0.0f};
  }
  effect->GetTransform().SetPosition(_hitPoint);
  effect->Play();
  if (GameSignals* signals = _gameSignals.Get()) signals->OnFeedbackShown.Raise(FeedbackKind::ImpactBurst);
}

void Enemy::OnDamageTaken(int damage, rs::SceneObject* source, BodyPiece bodyPiece) {
  WakePuppet();
  // The blast or shot comes from its source; without one, from the enemy itself.
  const glm::vec3 hitFrom = source ? source->GetTransform().Position() : GetTransform().Position();
  // The base class has already subtracted the damage and tests for death only after this call, so
  // giving it back here cancels even a lethal hit. With 1 health, a head hit of 1 at multiplier 2
  // leaves -1, the refund makes it 1 again, and the enemy lives; the hit is reported as blocked
  // with 0 damage.
  if (bodyPiece == BodyPiece::HEAD && helmet) {
    currentHealth += damage;  // the helmet takes this one
    LoseHelmet(hitFrom);
  }
  if (isDead()) return;
  ShowImpact();
  _hitTime = static_cast<float>(GetWorld().GetClock().GameTime());
  ShowMaterial(skinnedMeshRenderers, hitMaterial);
  _currentPinDamage += behaviour.pinDamagePerHit;
  if (rs::anim::Animator* a = animator.Get()) a->SetTrigger(Fall);
  // A get-up blend still running would write pin and spring again each frame and undo the
  // knock-down below.
  _tween.Kill();
  _hasFallen = tuning.canFall;
  // With 1 pin damage a hit and a resistance of 1.5, a second hit 0.3 s after the first brings 0.7
  // to 1.7 and knocks the enemy loose; one 0.6 s later reaches only 1.4.
  if (_currentPinDamage > tuning.pinResistance) {
    _currentPinDamage = 0.0f;
    SetMuscles(0.0f, knockedMuscleSpring);
  }
  PushRagdoll(hitFrom);
  if (tuning.canFall) StartGettingUp();
}

// Needs a helmet that is still there: the caller tests it.
void Enemy::LoseHelmet(const glm::vec3& hitFrom) {
  rs::physics::RigidBody& body = *helmet.Get();
  rs::SceneObject& object = body.Object();
  // Off the head, the helmet keeps its place in the world and no longer follows the enemy or is
  // removed with it.
  object.GetTransform().SetParent(nullptr, /*worldPositionStays=*/true);
  // A kinematic body ignores forces, so this has to come before the pushes.
  body.SetKinematic(false);
  body.AddExplosionForce(behaviour.helmetForce, hitFrom, behaviour.helmetRadius, behaviour.helmetUpwards,
                         rs::physics::ForceMode::VelocityChange);
  body.AddTorque(rs::Random::Shared().InsideUnitSphere() * behaviour.helmetSpin,
                 rs::physics::ForceMode::VelocityChange);
  if (auto* collider = object.GetComponent<rs::physics::Collider>()) collider->SetEnabled(true);
  GetWorld().Destroy(object, behaviour.helmetLifetime);
  // The object lives on for helmetLifetime, but the reference goes now, so the next head hit costs
  // health.
  helmet.Reset();
}

void Enemy::PushRagdoll(const glm::vec3& hitFrom) {
  const float now = static_cast<float>(GetWorld().GetClock().GameTime());
  // A hit refused here does not extend the wait. With an interval of 0.1 s, a push at 5.0 refuses
  // a hit at 5.05 and lets one at 5.15 through.
  if (now <= _nextValidDamageForceApplyTime) return;
  _nextValidDamageForceApplyTime = now + behaviour.hitPushInterval;
  rs::puppet::Puppet* puppet = _ragrig.Get();
  if (!puppet) return;
  for (rs::puppet::Muscle& m : puppet->muscles)
    if (rs::physics::RigidBody* body = m.rigidBody.Get())
      body->AddExplosionForce(behaviour.hitPushForce, hitFrom, behaviour.hitPushRadius, behaviour.hitPushUpwards,
                              rs::physics::ForceMode::Impulse);
}

void Enemy::SetMuscles(float pinWeight, float muscleSpring) {
  if (rs::puppet::Puppet* puppet = _ragrig.Get()) {
    puppet->pinWeight = pinWeight;
    puppet->muscleSpring = muscleSpring;
  }
}

void Enemy::StartGettingUp() {
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // Restarted by every hit, so the enemy gets up 2 s after the last of a series.
  _tween = tweens
               .To(
                   rs::tween::TweenTarget(*this), [] { return 0.0f; },
                   [this](float v) {
                     v = std::clamp(v, 0.0f, 1.0f);
                     // Pin and spring rise together: with springs of 70 and 100, halfway up the
                     // pin is 0.5 and the spring 85.
                     SetMuscles(v, knockedMuscleSpring + (defaultMuscleSpring - knockedMuscleSpring) * v);
                   },
                   1.0f, behaviour.getUpSeconds)
               .SetDelay(behaviour.getUpDelay)
               .OnStart([this] { StandWhereTheRagdollLies(); })
               .OnComplete([this] {
                 // Until this point Update keeps the enemy from walking or attacking, unless its
                 // kind may walk during a hit.
                 _hasFallen = false;
                 if (rs::anim::Animator* a = animator.Get()) a->SetTrigger(Idle);
               });
}

// The ragdoll may have slid away from the enemy's own transform. This brings the transform to the
// floor under the pelvis before the muscles pull the body back to the animation, which would
// otherwise drag it to the old spot.
void Enemy::StandWhereTheRagdollLies() {
  rs::Transform* root = physicsRoot();
  if (!root || root->ChildCount() == 0) return;
  rs::Transform& pelvis = *root->GetChild(0);
  rs::physics::RaycastHit hit;
  const rs::physics::LayerMask floor = 1u << rs::physics::kFloorLayer;
  // The ray starts above the pelvis, so it reaches floorProbeLength minus floorProbeHeight below
  // it. If it finds no floor, the enemy gets up where its transform already is.
  if (!GetWorld().System<rs::physics::PhysicsSystem>().Raycast(
          pelvis.Position() + glm::vec3(0, behaviour.floorProbeHeight, 0), {0, -1, 0}, behaviour.floorProbeLength,
          floor, hit))
    return;
  // Moving the enemy must not drag the lying ragdoll along: its bodies keep their world poses.
  std::array<std::pair<glm::vec3, glm::quat>, 16> poses{};
  // Children past the sixteenth are not saved and move along with the enemy.
  const size_t count = std::min(root->ChildCount(), poses.size());
  for (size_t i = 0; i < count; ++i) poses[i] = {root->GetChild(i)->Position(), root->GetChild(i)->Rotation()};
  GetTransform().SetPosition(hit.point);
  for (size_t i = 0; i < count; ++i) root->GetChild(i)->SetPositionAndRotation(poses[i].first, poses[i].second);
  pelvis.SetLocalPosition({0.0f, pelvis.LocalPosition().y, 0.0f});
}

void Enemy::Die(rs::SceneObject* source, float damageMultiplier) {
  rs::World& world = GetWorld();
  auto& tweens = world.System<rs::tween::TweenSystem>();
  // Ends tweens that still move the enemy, which would compete with the sinking later.
  tweens.KillTweensOf(GetTransform());
  if (GameSignals* signals = _gameSignals.Get()) signals->OnEnemyDied.Raise(this);
  // The killing hit went through OnDamageTaken first and may have just started a get-up, which
  // would stiffen the corpse again.
  _tween.Kill();
  ShowMaterial(skinnedMeshRenderers, deadMaterial);
  if (rs::MeshRenderer* weapon = weaponMeshRenderer.Get()) weapon->sharedMaterial = deadMaterial;
  // Marked here rather than left to the base class, so isDead already holds for the rest of this
  // method; OnEnemyDied above was still raised with it false.
  MarkDead();
  rs::puppet::Puppet* puppet = _ragrig.Get();
  if (tuning.kinematicDying) {
    if (puppet) puppet->SetMode(rs::puppet::PuppetMode::Kinematic);
  } else {
    SetMuscles(0.0f, behaviour.limpMuscleSpring);
    // The multiplier decides, not the body piece, and only for a limp death: one by animation gets
    // neither the pushes nor the slow motion.
    if (damageMultiplier >= behaviour.headShotMultiplier) {
      if (source) HeadShotForces(*source);
      GameSpeed::HeadShotSlowMo(world.GetClock());
      // Real time, so the slow motion does not stretch its own end; no owner, so the game's
      // speed comes back even if the enemy is gone by then.
      tweens.DelayedCall(
          behaviour.headShotSlowMoRealSeconds, [&world] { GameSpeed::EndHeadShotSlowMo(world.GetClock()); }, {},
          rs::tween::TweenClock::Real);
    }
  }
  if (rs::anim::Animator* a = animator.Get()) {
    a->SetBool(Moving, false);
    a->SetTrigger(Dead);
  }
  // Real time keeps the head shot's slow motion from lengthening the wait. The enemy owns the call
  // because it uses this.
  tweens.DelayedCall(
      behaviour.lieDeadRealSeconds, [this] { SinkAndRemove(); }, rs::tween::TweenTarget(*this),
      rs::tween::TweenClock::Real);
}

void Enemy::HeadShotForces(const rs::SceneObject& source) {
  rs::puppet::Puppet* puppet = _ragrig.Get();
  if (!puppet) return;
  const rs::Transform& from = source.GetTransform();
  const glm::vec3 up(0, 1, 0);
  for (rs::puppet::Muscle& m : puppet->muscles) {
    rs::physics::RigidBody* body = m.rigidBody.Get();
    if (!body) continue;
    // Found by name: a muscle counts as the head when its name contains "Head", in that exact
    // case.
    if (m.name.find("Head") != std::string::npos) {
      // Applied at the shooter's position rather than the head's centre, so the push can also spin
      // the head.
      body->AddForceAtPosition(from.Forward() * behaviour.headShotHeadPush, from.Position(),
                               rs::physics::ForceMode::Impulse);
      body->AddForce(up * behaviour.headShotHeadLift, rs::physics::ForceMode::Impulse);
    } else {
      body->AddForce(up * behaviour.headShotBodyLift, rs::physics::ForceMode::Impulse);
    }
  }
}

void Enemy::SinkAndRemove() {
  if (rs::puppet::Puppet* puppet = _ragrig.Get()) {
    for (rs::puppet::Muscle& m : puppet->muscles)
      if (rs::physics::RigidBody* body = m.rigidBody.Get()) {
        // Kinematic and without collisions, the bodies cannot be held up by the floor or shoved
        // about while the enemy sinks through it.
        body->SetKinematic(true);
        body->SetDetectCollisions(false);
      }
  }
  auto& tweens = GetWorld().System<rs::tween::TweenSystem>();
  // Relative to the present height: from y = 2 with a depth of 1.5 it ends at 0.5. The object is
  // destroyed only once it is down.
  tweens.MoveY(GetTransform(), -behaviour.sinkDepth, behaviour.sinkSeconds).SetRelative().OnComplete([this] {
    GetWorld().Destroy(Object());
  });
}

void Enemy::LateUpdate() {
  // Otherwise the end of the flash would paint the default material over the dead one.
  if (isDead()) return;
  if (HitFlashEnded(_hitTime, GetWorld().GetClock().GameTime())) ShowMaterial(skinnedMeshRenderers, defaultMaterial);
}

}  // namespace game
