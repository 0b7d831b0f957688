/*
 * Checks whom an Event calls and in which order, by letting each subscriber write to a shared log.
 * The simple test covers duplicates and removal of a receiver and method pair. ChangingRaise
 * covers a list that changes while it is being raised: subscriber b runs a scripted change, and
 * the log of that raise is compared with the log of the next. The last test ties an event to a
 * World and destroys a receiver in the middle of a raise.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace rs {
namespace {

// Two handlers on one receiver let a test tell apart subscriptions that share the object but not
// the method.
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
  hit.Unsubscribe(&a, &Listener::OnHit);    // the later of a's two OnHit subscriptions
  hit.Unsubscribe(&b, &Listener::OnOther);  // never subscribed: ignored
  hit.Raise(4);
  // Removing the earlier subscription instead would give b:4, a:4, a:other.
  EXPECT_EQ(log, (std::vector<std::string>{"a:4", "b:4", "a:other"}));
}

// Subscribers a, b and c, in that order; whenever b is called it may change the list. Every
// change made during a raise, nested raises included, takes effect from the next raise: the
// raise under way calls exactly whom it would have called before.
struct ChangingRaise {
  Event<int> hit;
  std::vector<std::string> log;
  // A map keeps its elements at fixed addresses as it grows, which matters because those addresses
  // identify the subscriptions.
  std::map<std::string, Listener> listeners;
  // Must be set before the first raise that reaches b; calling an empty std::function throws.
  std::function<void(ChangingRaise&, int)> onB;

  // Passes the listener's address twice, and Remove passes the same two values, which is how a
  // lambda subscription can be found again. The lambda captures this, so a ChangingRaise must not
  // be moved or copied once it has subscribers.
  void Add(const std::string& name) {
    Listener& listener = listeners.try_emplace(name, Listener{&log, name}).first->second;
    hit.Subscribe(&listener, &listener, [this, name](int value) {
      log.push_back(name + std::to_string(value));
      if (name == "b") onB(*this, value);
    });
  }
  void Remove(const std::string& name) { hit.Unsubscribe(&listeners.at(name), &listeners.at(name)); }
  // Clears the log first, so nested raises in the cases call hit.Raise directly; going through
  // here would wipe the outer raise's entries.
  std::vector<std::string> Raise(int value) {
    log.clear();
    hit.Raise(value);
    return log;
  }
};

TEST(Event, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
  using Calls = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void(ChangingRaise&, int)> onB;  // raise 1 is the first, 5 one nested in it
    // The calls logged during raise 1, nested ones included, and then those during raise 2.
    Calls first, next;
  };
  const Case cases[] = {
      {"b removes a, already called",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.Remove("a");
       },
       {"a1", "b1", "c1"},
       {"b2", "c2"}},
      {"b removes c, not called yet",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.Remove("c");
       },
       {"a1", "b1", "c1"},
       {"a2", "b2"}},
      {"b removes itself",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.Remove("b");
       },
       {"a1", "b1", "c1"},
       {"a2", "c2"}},
      {"b adds d",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.Add("d");
       },
       {"a1", "b1", "c1"},
       {"a2", "b2", "c2", "d2"}},
      {"b raises again",
       [](ChangingRaise& t, int v) {
         // The check on the value also ends the recursion: the nested raise calls b with 5, which
         // does nothing. The nested raise runs to its end before the outer one reaches c, so c5
         // comes before c1.
         if (v == 1) t.hit.Raise(5);
       },
       {"a1", "b1", "a5", "b5", "c5", "c1"},
       {"a2", "b2", "c2"}},
      {"b adds d during a nested raise",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.hit.Raise(5);
         // d misses the nested raise under way as well as the outer one, and is first called in
         // raise 2.
         if (v == 5) t.Add("d");
       },
       {"a1", "b1", "a5", "b5", "c5", "c1"},
       {"a2", "b2", "c2", "d2"}},
      {"b removes c during a nested raise",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.hit.Raise(5);
         if (v == 5) t.Remove("c");
       },
       {"a1", "b1", "a5", "b5", "c5", "c1"},
       {"a2", "b2"}},
      {"b removes c, then raises again",  // the nested raise is the next raise
       [](ChangingRaise& t, int v) {
         if (v == 1) {
           // The outer raise began with c in the list and still calls c1; the nested one begins
           // after the removal and skips it.
           t.Remove("c");
           t.hit.Raise(5);
         }
       },
       {"a1", "b1", "a5", "b5", "c1"},
       {"a2", "b2"}},
      {"b clears",
       [](ChangingRaise& t, int v) {
         if (v == 1) t.hit.Clear();
       },
       {"a1", "b1", "c1"},
       {}},
      {"b clears and adds d",
       [](ChangingRaise& t, int v) {
         if (v != 1) return;
         // The clear must not swallow the later addition: raise 2 calls d and nobody else.
         t.hit.Clear();
         t.Add("d");
       },
       {"a1", "b1", "c1"},
       {"d2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh event for each case, so no subscription carries over.
    ChangingRaise t;
    t.onB = c.onB;
    for (const char* name : {"a", "b", "c"}) t.Add(name);
    EXPECT_EQ(t.Raise(1), c.first);
    EXPECT_EQ(t.Raise(2), c.next);
  }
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
  // The killer stays subscribed and runs again in the second raise, when victim dangles, so it
  // looks its target up through a Ref.
  Ref<Target> target = &victim;
  hit.Subscribe(&killer, &killer, [&](int) {
    if (Target* t = target.Get()) world.Destroy(t->Object());
  });
  hit.Subscribe(&victim, &Target::OnHit);
  hit.Raise(1);
  // victim can still be read here, as its memory lasts until the frame below.
  EXPECT_EQ(victim.hits, 0);
  world.Frame(1.0f / 60);
  hit.Raise(1);  // the memory is gone by now; the entry must be too
}

}  // namespace
}  // namespace rs
