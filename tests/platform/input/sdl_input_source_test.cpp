/*
 * Feeds hand-built SDL events to an SdlInputSource and checks the game events it gives back.
 * Events go in one by one through Handle and come out together at the next Poll, whose context
 * supplies the screen and the multi-touch setting. The source remembers what went before, such as
 * which finger holds the pointer, so the order within each list matters and each test or table
 * case starts with a new source.
 */
#include <gtest/gtest.h>

#include "platform/input/sdl_input_source.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <vector>

namespace rs::input {
namespace {

// SDL_Event is a union, so only the member that belongs to the type is filled: motion for a move,
// button for a press or release. Positions are in window points from the top-left. Passing
// SDL_TOUCH_MOUSEID as `which` marks a mouse event that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Unlike the mouse, a finger's x and y are fractions of the window, 0 to 1 from the top-left, so
// the point scale plays no part in converting them.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Space(bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_SPACE;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// A 540 x 960 point window drawn at 1080 x 1920 pixels.
PollContext HighDpi(bool multiTouch = false) {
  PollContext context;
  context.screen = {1080, 1920, 2.0f};
  context.multiTouch = multiTouch;
  return context;
}

std::vector<InputEvent> Feed(SdlInputSource& source, const std::vector<SDL_Event>& events,
                             const PollContext& context = HighDpi()) {
  // All events are handled before the single poll, so the result holds everything the list led to,
  // in order.
  for (const SDL_Event& e : events) source.Handle(e);
  std::vector<InputEvent> out;
  source.Poll(context, out);
  return out;
}

TEST(SdlInputSource, ConvertsToPixelsFromTheBottomLeftOfTheGamesView) {
  // A 960 x 540 point window at 1920 x 1080 pixels shows the upright game 656 pixels in.
  const Screen wide = UprightView(1920, 1080, 2.0f);
  // Fatal, because the expected x values of the wide cases are worked out from this offset.
  ASSERT_EQ(wide.left, 656);
  struct Case {
    const char* name;
    SDL_Event event;
    InputEventType type;
    glm::vec2 position;
    // Cases that name no screen get the 1080 x 1920 one at two pixels per point.
    Screen screen = HighDpi().screen;
  };
  // For the mouse, x is points times scale minus the view's left edge, and y is the height minus
  // points times scale. (10, 20) gives 20 and 1920 - 40 = 1880; in the wide window 631 gives 1262
  // - 656 = 606. A finger at (0.25, 0.75) gives 0.25 * 1080 = 270 and 1920 - 1440 = 480. A press
  // on the left bar keeps its negative x and is not clamped to the view.
  const Case cases[] = {
      {"mouse press, points to pixels", Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), InputEventType::PointerDown, {20, 1880}},
      {"mouse at the top-left", Mouse(SDL_MOUSEMOTION, 0, 0), InputEventType::PointerMove, {0, 1920}},
      {"mouse release at the bottom", Mouse(SDL_MOUSEBUTTONUP, 270, 960), InputEventType::PointerUp, {540, 0}},
      {"finger, normalised", Finger(SDL_FINGERDOWN, 1, 0.25f, 0.75f), InputEventType::PointerDown, {270, 480}},
      {"wide window, mouse at the view's top-left",
       Mouse(SDL_MOUSEMOTION, 328, 0),
       InputEventType::PointerMove,
       {0, 1080},
       wide},
      {"wide window, mouse at the view's bottom-right",
       Mouse(SDL_MOUSEBUTTONUP, 631, 540),
       InputEventType::PointerUp,
       {606, 0},
       wide},
      {"wide window, finger at the window's centre",
       Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
       InputEventType::PointerDown,
       {304, 540},
       wide},
      {"wide window, mouse on the left bar",
       Mouse(SDL_MOUSEBUTTONDOWN, 0, 270),
       InputEventType::PointerDown,
       {-656, 540},
       wide},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlInputSource source;
    PollContext context;
    context.screen = c.screen;
    const auto out = Feed(source, {c.event}, context);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, c.type);
    EXPECT_EQ(out[0].position, c.position);
  }
}

TEST(SdlInputSource, IgnoresOtherButtonsTouchSynthesisedMouseAndKeyRepeats) {
  SdlInputSource source;
  // SDL can report one touch both as a finger and as a mouse event, so counting the synthesised
  // ones would press twice. Of the five events only the first Space press may come through.
  const auto out = Feed(source, {Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
                                 Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID),
                                 Mouse(SDL_MOUSEMOTION, 1, 1, SDL_TOUCH_MOUSEID), Space(false), Space(true)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].type, InputEventType::KeyDown);
  EXPECT_EQ(out[0].key, Key::Space);
}

TEST(SdlInputSource, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  SdlInputSource source;
  // Finger 2 touches, moves and lifts while finger 1 is down, and none of the three gives an
  // event. That leaves down, move and up from finger 1, then the new touch of finger 2.
  const auto out = Feed(source, {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
                                 Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), Finger(SDL_FINGERUP, 2, 0.2f, 0.2f),
                                 Finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f), Finger(SDL_FINGERUP, 1, 0.5f, 0.25f),
                                 Finger(SDL_FINGERDOWN, 2, 0.0f, 1.0f)});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].type, InputEventType::PointerDown);
  EXPECT_EQ(out[0].position, glm::vec2(540, 960));
  EXPECT_EQ(out[1].type, InputEventType::PointerMove);
  EXPECT_EQ(out[1].position, glm::vec2(540, 1440));
  EXPECT_EQ(out[2].type, InputEventType::PointerUp);
  // Once the first finger has lifted, the next one to touch is the new first finger.
  EXPECT_EQ(out[3].type, InputEventType::PointerDown);
  EXPECT_EQ(out[3].position, glm::vec2(0, 0));
}

TEST(SdlInputSource, WithMultiTouchOnThePointerIsHeldWhileAnyFingerIs) {
  SdlInputSource source;
  // The second touch gives a move, not another press, to 0.1 * 1080 = 108 and 1920 - 192 = 1728.
  // Lifting finger 1 gives nothing because finger 2 still holds the pointer, so five SDL events
  // become four.
  const auto out = Feed(source,
                        {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f),
                         Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f),
                         Finger(SDL_FINGERUP, 2, 0.2f, 0.2f)},
                        HighDpi(true));
  std::vector<InputEventType> types;
  for (const auto& e : out) types.push_back(e.type);
  EXPECT_EQ(types, (std::vector<InputEventType>{InputEventType::PointerDown, InputEventType::PointerMove,
                                                InputEventType::PointerMove, InputEventType::PointerUp}));
  EXPECT_EQ(out[1].position, glm::vec2(108, 1728));  // follows the newest finger
}

TEST(SdlInputSource, LosingFocusReleasesThePointerWhereItWas) {
  SdlInputSource source;
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The focus event carries no position, so the release has to use the last one known, (540, 960).
  const auto out = Feed(source, {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), focusLost, Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
                                 Finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[1].type, InputEventType::PointerUp);
  EXPECT_EQ(out[1].position, glm::vec2(540, 960));
  // The lost finger's late release is ignored; the next touch is a fresh first finger.
  EXPECT_EQ(out[2].type, InputEventType::PointerDown);
}

TEST(SdlInputSource, EventsNobodyPollsAreCappedOldestFirst) {
  SdlInputSource source;
  std::vector<SDL_Event> moves;
  // Six more than fit: moves 0 to 5 are dropped and the first one kept is i = 6, at 6 * 2 = 12
  // pixels.
  for (int i = 0; i < static_cast<int>(SdlInputSource::kMaxPending) + 6; ++i)
    moves.push_back(Mouse(SDL_MOUSEMOTION, i, 0));
  const auto out = Feed(source, moves);
  ASSERT_EQ(out.size(), SdlInputSource::kMaxPending);
  EXPECT_EQ(out.front().position.x, 12.0f);  // the seventh move, in pixels
}

}  // namespace
}  // namespace rs::input
