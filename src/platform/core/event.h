#pragma once
// Event<Args...>: an ordered multicast callback list.
//  - A subscription is identified by (receiver, handler); a receiver is any object pointer and
//    the handler a member function of it, or a callable given with an explicit key.
//  - Unsubscribe removes the most recent subscription of that pair; an unknown pair is ignored.
//  - Raise calls every subscriber in subscription order before it returns. Subscriptions and
//    removals made while the event is being raised take effect from the next raise.
//  - A Tracked receiver that has been destroyed is skipped and dropped: its handler never runs.
// Raising allocates nothing.
#include "platform/core/ref.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>

namespace rs {

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  // receiver->handler(args...) on every raise.
  template <typename R>
  void Subscribe(R* receiver, void (R::*handler)(Args...)) {
    Add(receiver, KeyOf(handler), [receiver, handler](Args... args) { (receiver->*handler)(args...); });
  }
  template <typename R>
  void Unsubscribe(R* receiver, void (R::*handler)(Args...)) {
    Remove(receiver, KeyOf(handler));
  }

  // Subscribe when `on`, else Unsubscribe: one list of pairs serves both ends of a receiver's life.
  template <typename R>
  void Link(bool on, R* receiver, void (R::*handler)(Args...)) {
    if (on)
      Subscribe(receiver, handler);
    else
      Unsubscribe(receiver, handler);
  }

  // A callable on behalf of `receiver`, identified by (receiver, key).
  template <typename R>
  void Subscribe(R* receiver, const void* key, Callback callback) {
    Add(receiver, Key{key}, std::move(callback));
  }
  template <typename R>
  void Unsubscribe(R* receiver, const void* key) {
    Remove(receiver, Key{key});
  }

  void Raise(Args... args) {
    if (_entries.empty()) return;
    const uint64_t raise = ++_raiseCount;
    ++_depth;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& e = _entries[i];
      if (e.removedAt != 0 && e.removedAt < raise) continue;
      if (!e.slot.EmptyOrMatches()) {
        if (e.removedAt == 0) e.removedAt = raise;
        continue;
      }
      e.callback(args...);
    }
    if (--_depth == 0) Compact();
  }

  size_t SubscriberCount() const {
    return static_cast<size_t>(std::count_if(
        _entries.begin(), _entries.end(), [](const Entry& e) { return e.removedAt == 0 && e.slot.EmptyOrMatches(); }));
  }
  void Clear() {
    if (_depth == 0)
      _entries.clear();
    else
      for (Entry& e : _entries)
        if (e.removedAt == 0) e.removedAt = _raiseCount;
  }

 private:
  struct Key {
    const void* ptr = nullptr;
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const Key& o) const { return ptr == o.ptr && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0; }
  };
  struct Entry {
    const void* receiver;
    Key key;
    Callback callback;
    TrackedSlot slot;  // empty for a receiver that is not Tracked
    uint64_t removedAt;
  };

  template <typename H>
  static Key KeyOf(H handler) {
    static_assert(sizeof(H) <= sizeof(Key::bytes));
    Key key;
    std::memcpy(key.bytes, &handler, sizeof(H));
    return key;
  }

  template <typename R>
  void Add(R* receiver, Key key, Callback callback) {
    Entry e{static_cast<const void*>(receiver), key, std::move(callback), {}, 0};
    if constexpr (std::is_base_of_v<Tracked, R>) {
      if (receiver) e.slot = TrackedSlot(*receiver);
    }
    // An entry added during a raise lies beyond the count that raise walks, so it waits for the
    // next one.
    _entries.push_back(std::move(e));
  }

  void Remove(const void* receiver, Key key) {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
      if (it->removedAt == 0 && it->receiver == receiver && it->key == key) {
        if (_depth == 0)
          _entries.erase(std::next(it).base());
        else
          it->removedAt = _raiseCount;
        return;
      }
    }
  }

  void Compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                  [](const Entry& e) { return e.removedAt != 0 || !e.slot.EmptyOrMatches(); }),
                   _entries.end());
  }

  // A deque: a handler that subscribes appends without moving the entry being called.
  std::deque<Entry> _entries;
  uint64_t _raiseCount = 0;
  int _depth = 0;
};

}  // namespace rs
