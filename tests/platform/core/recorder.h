/*
 * Gives the tests a component that appends an entry such as "a:start" to a journal for each of its
 * seven hooks, so hook order can be compared as a list of strings.
 */
#pragma once
// A component that writes every hook it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace rs::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* hook) { _journal.push_back(_tag + ":" + hook); }
  // Not owned; it must outlive the component, since OnDestroy writes to it too.
  Journal& _journal;
  std::string _tag;
};

inline constexpr float kFrame = 1.0f / 60.0f;

}  // namespace rs::test
