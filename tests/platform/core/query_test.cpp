// Finding components across the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "recorder.h"

namespace rs {
namespace {

using test::kFrame;

// Not a Component, yet it can be searched for. The virtual destructor makes it polymorphic, which
// the dynamic_cast in Found needs.
struct Tag {
  virtual ~Tag() = default;
};
struct Marker : Component, Tag {
  explicit Marker(std::string n) : name(std::move(n)) {}
  std::string name;
};
struct Other : Component {};

// Returns the names in the order the world reports them. T must be Marker or an interface that
// only Markers implement here, because the result of the cast is used unchecked.
template <typename T>
std::vector<std::string> Found(const World& world, bool includeInactive = false) {
  std::vector<T*> found;
  world.FindComponents(found, includeInactive);
  std::vector<std::string> names;
  for (T* t : found) names.push_back(dynamic_cast<Marker*>(t)->name);
  return names;
}

using Names = std::vector<std::string>;

TEST(Queries, FollowEveryChangeMadeBetweenThem) {
  World world;
  SceneObject& a = world.CreateObject("A");
  SceneObject& b = world.CreateObject("B");
  // B gets its component before A does, so the expected a1, a2, b1 shows that the age of the
  // object decides, not the time of adding.
  b.AddComponent<Marker>("b1");
  a.AddComponent<Marker>("a1");
  a.AddComponent<Other>();
  a.AddComponent<Marker>("a2");
  // Objects in creation order, each one's components in the order added; interfaces too.
  EXPECT_EQ(Found<Marker>(world), (Names{"a1", "a2", "b1"}));
  EXPECT_EQ(Found<Tag>(world), (Names{"a1", "a2", "b1"}));
  EXPECT_EQ(world.FindComponent<Marker>()->name, "a1");

  b.AddComponent<Marker>("b2");
  Marker& a3 = a.AddComponent<Marker>("a3");  // an older object's: before the newer objects'
  EXPECT_EQ(Found<Marker>(world), (Names{"a1", "a2", "a3", "b1", "b2"}));
  world.Destroy(a3);

  // Components of an inactive object drop out of a plain query but stay reachable with
  // includeInactive; a3 is missing from both, being destroyed.
  a.SetActive(false);
  EXPECT_EQ(Found<Marker>(world), (Names{"b1", "b2"}));
  EXPECT_EQ(Found<Marker>(world, true), (Names{"a1", "a2", "b1", "b2"}));
  EXPECT_EQ(world.FindComponent<Marker>()->name, "b1");
  EXPECT_EQ(world.FindComponent<Marker>(true)->name, "a1");

  // Gone at once, before the frame frees it.
  world.Destroy(*b.GetComponent<Marker>());
  EXPECT_EQ(Found<Tag>(world), (Names{"b2"}));
  // The query is repeated after the frame, when the destroyed component's memory is gone, to show
  // that the result stays the same.
  world.Frame(kFrame);
  EXPECT_EQ(Found<Tag>(world), (Names{"b2"}));
  a.SetActive(true);
  EXPECT_EQ(Found<Marker>(world), (Names{"a1", "a2", "b2"}));

  world.Destroy(b);
  // The object can still be used until the next frame, but a component added to it now appears in
  // no query, before or after that frame.
  b.AddComponent<Marker>("late");  // freed with its object
  EXPECT_EQ(Found<Marker>(world), (Names{"a1", "a2"}));
  world.Frame(kFrame);
  EXPECT_EQ(Found<Marker>(world), (Names{"a1", "a2"}));
  world.CreateObject("C").AddComponent<Marker>("c1");
  EXPECT_EQ(Found<Marker>(world), (Names{"a1", "a2", "c1"}));
  EXPECT_EQ(world.FindComponent<Other>(), a.GetComponent<Other>());
}

}  // namespace
}  // namespace rs
