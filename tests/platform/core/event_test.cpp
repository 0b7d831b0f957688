#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace rs {
namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnHit(int damage) { log->push_back(name + ":" + std::to_string(damage)); }
  void OnOther(int) { log->push_back(name + ":other"); }
};

TEST(Event, RaisesInSubscriptionOrderAndRemovesTheMostRecentPair) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> hit;
  hit.Raise(1);  // nobody listens: nothing happens
  hit.Subscribe(&a, &Listener::OnHit);
  hit.Subscribe(&b, &Listener::OnHit);
  hit.Subscribe(&a, &Listener::OnHit);
  hit.Subscribe(&a, &Listener::OnOther);
  hit.Raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a:3", "b:3", "a:3", "a:other"}));

  log.clear();
  hit.Unsubscribe(&a, &Listener::OnHit);   // the later of a's two OnHit subscriptions
  hit.Unsubscribe(&b, &Listener::OnOther);  // never subscribed: ignored
  hit.Raise(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a:4", "b:4", "a:other"}));
}

TEST(Event, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  std::vector<std::string> log;
  Listener late{&log, "late"};
  Event<int> hit;
  Listener* self = nullptr;
  Listener first{&log, "first"};
  self = &first;
  hit.Subscribe(&first, &first, [&](int d) {
    log.push_back("first:" + std::to_string(d));
    hit.Subscribe(&late, &Listener::OnHit);
    hit.Unsubscribe(self, self);
  });
  hit.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first:1"}));
  log.clear();
  hit.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"late:2"}));
}

class Target : public Component {
 public:
  int hits = 0;
  void OnHit(int) { ++hits; }
};

TEST(Event, ADestroyedReceiverIsSkippedEvenWhenItIsDestroyedDuringTheRaise) {
  World world;
  auto& killer = world.CreateObject("Killer");
  auto& victim = world.CreateObject("Victim").AddComponent<Target>();
  Event<int> hit;
  Ref<Target> target = &victim;
  hit.Subscribe(&killer, &killer, [&](int) {
    if (Target* t = target.Get()) world.Destroy(t->Object());
  });
  hit.Subscribe(&victim, &Target::OnHit);
  hit.Raise(1);
  EXPECT_EQ(victim.hits, 0);
  world.Frame(1.0f / 60);
  hit.Raise(1);  // the memory is gone by now; the entry must be too
}

}  // namespace
}  // namespace rs
