#pragma once
// A humanoid enemy on an active ragdoll: it walks up to the player (through an optional priority
// point first) and hits them once a second from 5 units away. Shots flash it, push its ragdoll,
// and knock it down when they come fast enough; it gets up 2 s after the last hit. Its helmet
// takes the first head hit instead of its health. It dies limp (a head shot slows the game down
// for a moment) or by its death animation, sinks into the floor and is removed.
#include <vector>

#include "game/world/target/base_entity.h"
#include "game/world/target/enemy_behaviour_tuning.h"
#include "platform/animation/animator.h"
#include "platform/animation/param_id.h"
#include "platform/physics/rigid_body.h"
#include "platform/puppet/puppet.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tween/tween.h"

namespace game {

class GameSignals;
class PlayerHealthController;

class Enemy : public BaseEntity {
 public:
  static constexpr rs::anim::ParamId Dead = rs::anim::ParamId::Of("Dead");
  static constexpr rs::anim::ParamId Moving = rs::anim::ParamId::Of("moving");
  static constexpr rs::anim::ParamId Idle = rs::anim::ParamId::Of("Idle");
  static constexpr rs::anim::ParamId Fall = rs::anim::ParamId::Of("Fall");
  static constexpr rs::anim::ParamId Attack = rs::anim::ParamId::Of("Attack");

  // The numbers every kind shares; the template puts the installed file's here.
  EnemyBehaviourTuning behaviour = EnemyBehaviourTuning::Shipped();

  // The body's renderers, which flash (the capsules on the ragdoll's muscles). When left empty:
  // every mesh renderer on the muscles' own objects.
  std::vector<rs::Ref<rs::MeshRenderer>> skinnedMeshRenderers;
  rs::MaterialPtr hitMaterial;
  rs::MaterialPtr defaultMaterial;
  rs::MaterialPtr deadMaterial;
  rs::Ref<rs::MeshRenderer> weaponMeshRenderer;  // optional; dies with the body
  rs::Ref<rs::anim::Animator> animator;
  rs::Ref<rs::Transform> priorityMovementPoint;  // optional: reached before heading for the player
  rs::Ref<rs::physics::RigidBody> helmet;        // optional: takes the first head hit
  // The per-enemy values start at zero: the template puts its kind's values from
  // targets.json on them, a level placement its own.
  bool canWalkDuringHit = false;
  bool canFall = false;
  float defaultMuscleSpring = 100.0f;
  float knockedMuscleSpring = 70.0f;
  int dropMoneyCount = 0;
  float moveSpeed = 0.0f;
  float pinResistance = 0.0f;
  bool kinematicDying = false;

  void Inject(rs::di::Resolver& resolver) override;

  // The ragdoll's own transform; null without a ragdoll.
  rs::Transform* physicsRoot() const;
  rs::puppet::Puppet* ragrig() const { return _ragrig.Get(); }
  bool hasCompletedPriorityMovement() const { return _hasCompletedPriorityMovement; }
  bool hasFallen() const { return _hasFallen; }
  float currentPinDamage() const { return _currentPinDamage; }
  bool isAttacking() const { return static_cast<bool>(_attackRoutine); }

  void StageStarted() override;
  void MoveTo(rs::Transform* target) override;
  void OnDamageTaken(int damage, rs::SceneObject* source, BodyPiece bodyPiece) override;
  // Settles the hit, then tells the level's signals about it (OnEnemyHit).
  void TakeDamage(int damage, float damageMultiplier, rs::SceneObject* source, BodyPiece bodyPiece) override;
  void Die(rs::SceneObject* source, float damageMultiplier) override;

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  rs::Routine ActivatePuppet();
  void WakePuppet();
  rs::Routine AttackPlayer();
  bool IsOnScreen() const;
  void WalkTowards(const glm::vec3& point, float dt);
  void LoseHelmet(const glm::vec3& hitFrom);
  void PushRagdoll(const glm::vec3& hitFrom);
  void StartGettingUp();
  void StandWhereTheRagdollLies();
  void SetMuscles(float pinWeight, float muscleSpring);
  void HeadShotForces(const rs::SceneObject& source);
  void SinkAndRemove();
  // Where a hit from `source` landed: a shot's landing point, else the middle of the body.
  glm::vec3 HitPointOf(const rs::SceneObject* source) const;
  void ShowImpact();

  rs::Ref<GameSignals> _gameSignals;
  rs::Ref<PlayerHealthController> _playerHealthController;
  rs::Ref<rs::puppet::Puppet> _ragrig;
  rs::Ref<rs::Transform> _moveTarget;
  rs::Ref<rs::Camera> _mainCamera;
  rs::RoutineHandle _attackRoutine;
  rs::tween::Tween _tween;
  float _currentPinDamage = 0.0f;
  float _hitTime = 0.0f;
  glm::vec3 _hitPoint{0.0f};  // of the hit being settled
  float _nextValidDamageForceApplyTime = 0.0f;
  bool _hasCompletedPriorityMovement = false;
  bool _hasFallen = false;
  bool _puppetMayWake = false;  // the first second, the ragdoll stays on the animation
  bool _puppetWanted = false;   // walking or hit: the ragdoll should be active
};

}  // namespace game
