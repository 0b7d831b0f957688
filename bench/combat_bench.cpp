// A frame of a busy fight in a headless level: 20 enemies walking at the player and being shot,
// about 200 coins in the air and about 30 projectiles in flight, with every runtime system and
// game template as a level has them, and the HUD's hit markers and damage numbers answering
// every hit. Each iteration is one 1/60 s frame, its physics steps
// included; a frame must fit in 2 ms on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/composition/game_templates.h"
#include "game/composition/runtime_systems.h"
#include "game/content/progress/game_data.h"
#include "game/content/signals/game_signals.h"
#include "game/hud/feedback/build_hit_feedback.h"
#include "game/hud/feedback/feedback_options.h"
#include "game/hud/screen/hud_tuning.h"
#include "game/world/currency/currency_manager.h"
#include "game/world/currency/currency_templates.h"
#include "game/world/player_health/player_health_controller.h"
#include "game/world/projectile/projectile.h"
#include "game/world/projectile/projectile_handler.h"
#include "game/world/projectile/projectile_templates.h"
#include "game/world/target/enemy.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "support/alloc_counter.h"
#include "support/budget.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEnemies = 20;
constexpr int kToughness = 1000000;  // nobody dies: the crowd stays the same
// The player stands far down +z, so the enemies walk for the whole run without reaching them.
const glm::vec3 kPlayerPoint{0.0f, 0.0f, 400.0f};

// Coins: a burst of 10 every third frame, each in the air for 1 s, so about 200 are up at once.
// Landed coins are taken away as a collection would, so the floor does not fill up over a long
// run.
constexpr int kCoinsPerBurst = 10;
constexpr int kFramesPerBurst = 3;
constexpr int kCoinLifeFrames = 66;

// Projectiles: one a frame from 12 units in front of the crowd at 24 units a second, so each
// flies about 0.5 s and about 30 are up at once. Every 12th is aimed at an enemy's chest (each
// enemy is hit about every 4 s and spends part of its time knocked down); the rest land on the
// floor among them.
constexpr float kGunDistance = 12.0f;
constexpr float kGunHeight = 1.5f;
constexpr float kProjectileSpeed = 24.0f;
constexpr int kShotsPerEnemyShot = 12;

class Fight {
 public:
  Fight() {
    rs::Random::Shared().Seed(7);
    game::AddRuntimeSystems(_world);
    game::RegisterGameTemplates(_world.Templates());

    _world.BeginBatch();
    rs::SceneObject& floor = _world.CreateObject("Floor");
    floor.SetLayer(rs::physics::kFloorLayer);
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<rs::physics::BoxCollider>().SetSize({100, 1, 200});
    rs::SceneObject& player = _world.CreateObject("Player");
    player.GetTransform().SetPosition(kPlayerPoint);
    player.AddComponent<game::PlayerHealthController>().maxHealth = kToughness;
    _player = rs::TransformRef(&player.GetTransform());
    // Looks at the crowd from behind the gun, so the renderer builds its passes as in a level.
    rs::SceneObject& camera = _world.CreateObject("Camera");
    camera.GetTransform().SetPosition({0, 6, 10});
    camera.GetTransform().LookAt({0, 0, -15});
    camera.AddComponent<rs::Camera>();
    rs::SceneObject& currency = _world.CreateObject("Currency");
    _currency = &currency.AddComponent<game::CurrencyManager>();
    _currency->pfMoney = std::string(game::kCoinTemplate);
    rs::SceneObject& projectiles = _world.CreateObject("Projectiles");
    _projectiles = &projectiles.AddComponent<game::ProjectileHandler>();
    _projectiles->pfProjectiles = game::ProjectileTemplateNames();

    rs::SceneObject& hud = _world.CreateObject("HudCanvas");
    hud.AddComponent<rs::ui::Canvas>().referenceResolution = {1080.0f, 1920.0f};
    game::BuildHitFeedback(_world, hud.GetTransform(), game::ShippedHudTuning().feedback);

    rs::di::ContainerBuilder builder(_world, _world.ActiveSceneId());
    builder.RegisterScoped<game::GameSignals>();
    builder.RegisterScoped<game::FeedbackOptions>();
    builder.RegisterComponentInHierarchy<game::PlayerHealthController>();
    builder.RegisterComponentInHierarchy<game::CurrencyManager>();
    builder.RegisterInstance(&_gameData);
    _container = builder.Build();
    _container->InjectScene();
    _world.EndBatch();
    _signals = _container->Resolve<game::GameSignals>();

    for (int i = 0; i < kEnemies; ++i) {
      rs::SceneObject* object = _container->Spawn("Enemy");
      object->GetTransform().SetPosition({(i % 5) * 2.5f - 5.0f, 0.0f, -10.0f - (i / 5) * 2.5f});
      game::Enemy* enemy = object->GetComponent<game::Enemy>();
      enemy->maxHealth = enemy->currentHealth = kToughness;
      enemy->tuning.dropMoneyCount = kCoinsPerBurst;
      enemy->MoveTo(_player.Get());
      _enemies.emplace_back(enemy);
    }
    _coinCounts.reserve(4096);  // the harness's own record allocates nothing while measured
  }

  // Shoots and throws coins for the coming frame, then runs it.
  void Frame() {
    Shoot();
    ThrowCoins();
    _world.Frame(kFrame);
    ++_frame;
  }

  struct Census {
    int projectilesInFlight = 0;
    int coinsInAir = 0;
    int enemiesWalking = 0;
  };
  Census Count() {
    Census census;
    _found.clear();
    _world.FindComponents<game::Projectile>(_found);
    for (const game::Projectile* p : _found) census.projectilesInFlight += p->hasFired() && !p->hasHit();
    for (const rs::Ref<rs::SceneObject>& coin : _currency->spawnedCurrencies())
      if (const rs::SceneObject* object = coin.Get()) census.coinsInAir += object->GetTransform().Position().y > 0.01f;
    for (const rs::Ref<game::Enemy>& enemy : _enemies)
      if (const game::Enemy* e = enemy.Get()) census.enemiesWalking += !e->hasFallen();
    return census;
  }

 private:
  game::Enemy& NextEnemy() { return *_enemies[static_cast<size_t>(_next++ % kEnemies)].Get(); }

  glm::vec3 CrowdCentre() const {
    glm::vec3 sum(0.0f);
    for (const rs::Ref<game::Enemy>& enemy : _enemies) sum += enemy.Get()->GetTransform().Position();
    return sum / static_cast<float>(kEnemies);
  }

  void Shoot() {
    const glm::vec3 gun = CrowdCentre() + glm::vec3(0.0f, kGunHeight, kGunDistance);
    game::Enemy& enemy = NextEnemy();
    glm::vec3 target = enemy.GetTransform().Position() + glm::vec3(1.2f, 0.0f, 0.0f);
    if (_frame % kShotsPerEnemyShot == 0)
      if (rs::puppet::Muscle* chest = enemy.ragrig()->FindMuscle("Spine")) target = chest->transform.Get()->Position();
    game::ProjectileArgs args;
    args.projectileKey = game::ProjectileKey::GUN;
    args.baseDamage = 30;
    args.speed = kProjectileSpeed;
    _projectiles->FireAt(gun, target, args);
  }

  void ThrowCoins() {
    if (_frame % kFramesPerBurst == 0) _signals->OnEnemyDied.Raise(&NextEnemy());
    const auto& coins = _currency->spawnedCurrencies();
    _coinCounts.push_back(_removed + coins.size());
    if (_coinCounts.size() <= kCoinLifeFrames) return;
    const size_t landed = _coinCounts[_coinCounts.size() - 1 - kCoinLifeFrames];
    for (; _removed < landed && !coins.empty(); ++_removed) _currency->RemoveCurrency(*coins.front().Get());
  }

  rs::World _world;
  game::GameData _gameData;
  std::unique_ptr<rs::di::Container> _container;
  game::GameSignals* _signals = nullptr;
  game::CurrencyManager* _currency = nullptr;
  game::ProjectileHandler* _projectiles = nullptr;
  rs::Ref<rs::Transform> _player;
  std::vector<rs::Ref<game::Enemy>> _enemies;
  std::vector<size_t> _coinCounts;  // coins thrown so far, per frame
  size_t _removed = 0;
  std::vector<game::Projectile*> _found;  // reused by Count, so a census allocates nothing
  int _frame = 0;
  int _next = 0;
};

void BM_CombatFrame(benchmark::State& state) {
  Fight fight;
  // 10 s in: puppets active, coins and projectiles at their steady count, and every pool and
  // buffer grown to the fight's peak, so the counter shows what a warm frame allocates.
  for (int i = 0; i < 600; ++i) fight.Frame();
  Fight::Census sum;
  int frames = 0;
  int samples = 0;
  const uint64_t start = rs::bench::AllocationCount();
  double cpu = 0.0;  // the frames alone, the census left out
  double cpuStart = rs::bench::ThreadSeconds();
  for (auto _ : state) {
    fight.Frame();
    if (++frames % 10 != 0) continue;
    cpu += rs::bench::ThreadSeconds() - cpuStart;
    state.PauseTiming();
    const Fight::Census now = fight.Count();
    sum.projectilesInFlight += now.projectilesInFlight;
    sum.coinsInAir += now.coinsInAir;
    sum.enemiesWalking += now.enemiesWalking;
    ++samples;
    state.ResumeTiming();
    cpuStart = rs::bench::ThreadSeconds();
  }
  cpu += rs::bench::ThreadSeconds() - cpuStart;
  rs::bench::ReportBudget(state, {{"ms", cpu * 1e3 / static_cast<double>(state.iterations()), 2.0}});
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(rs::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
  if (samples == 0) return;
  state.counters["projectiles"] = static_cast<double>(sum.projectilesInFlight) / samples;
  state.counters["coins"] = static_cast<double>(sum.coinsInAir) / samples;
  state.counters["walking"] = static_cast<double>(sum.enemiesWalking) / samples;
}
// Always the same 10 s of fight, so runs compare frame for frame.
BENCHMARK(BM_CombatFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
