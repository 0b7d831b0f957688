#include "platform/input/sdl_input_source.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace rs::input {

namespace {

// Mouse coordinates are window points with y down; the game wants pixels with y up, from the
// corner of its view (which bars may push in from the window's left edge).
glm::vec2 FromWindowPoint(int x, int y, const Screen& screen) {
  const float ratio = screen.pixelRatio > 0.0f ? screen.pixelRatio : 1.0f;
  return {static_cast<float>(x) * ratio - static_cast<float>(screen.left),
          static_cast<float>(screen.height) - static_cast<float>(y) * ratio};
}

// Touch coordinates are normalised to the window, y down.
glm::vec2 FromNormalised(float x, float y, const Screen& screen) {
  return {x * static_cast<float>(screen.WindowWidth()) - static_cast<float>(screen.left),
          (1.0f - y) * static_cast<float>(screen.height)};
}

bool IsRelevant(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION:
      return event.motion.which != SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return true;
    case SDL_KEYDOWN:
      return event.key.repeat == 0 && event.key.keysym.sym == SDLK_SPACE;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    default:
      return false;
  }
}

}  // namespace

void SdlInputSource::Handle(const SDL_Event& event) {
  if (!IsRelevant(event)) return;
  if (_pending.size() >= kMaxPending) _pending.pop_front();
  _pending.push_back(event);
}

void SdlInputSource::Poll(const PollContext& context, std::vector<InputEvent>& out) {
  for (const SDL_Event& event : _pending) Convert(event, context, out);
  _pending.clear();
}

void SdlInputSource::Convert(const SDL_Event& event, const PollContext& context, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      out.push_back({InputEventType::PointerDown, FromWindowPoint(event.button.x, event.button.y, context.screen)});
      break;
    case SDL_MOUSEBUTTONUP:
      out.push_back({InputEventType::PointerUp, FromWindowPoint(event.button.x, event.button.y, context.screen)});
      break;
    case SDL_MOUSEMOTION:
      out.push_back({InputEventType::PointerMove, FromWindowPoint(event.motion.x, event.motion.y, context.screen)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      Finger(event.tfinger, context, out);
      break;
    case SDL_KEYDOWN:
      out.push_back({InputEventType::KeyDown, _position, Key::Space});
      break;
    case SDL_WINDOWEVENT:
      // A release that happens while another window has focus never reaches us: let go now,
      // so the pointer is not stuck down when the player comes back.
      _fingers.clear();
      out.push_back({InputEventType::PointerUp, _position});
      break;
    default:
      break;
  }
  if (!out.empty()) _position = out.back().position;
}

void SdlInputSource::Finger(const SDL_TouchFingerEvent& finger, const PollContext& context,
                            std::vector<InputEvent>& out) {
  const glm::vec2 position = FromNormalised(finger.x, finger.y, context.screen);
  const auto tracked = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
  switch (finger.type) {
    case SDL_FINGERDOWN:
      if (tracked != _fingers.end()) break;
      if (!_fingers.empty() && !context.multiTouch) break;  // only the first finger counts
      _fingers.push_back(finger.fingerId);
      out.push_back({_fingers.size() == 1 ? InputEventType::PointerDown : InputEventType::PointerMove, position});
      break;
    case SDL_FINGERMOTION:
      if (tracked != _fingers.end() && finger.fingerId == _fingers.back())
        out.push_back({InputEventType::PointerMove, position});
      break;
    case SDL_FINGERUP:
      if (tracked == _fingers.end()) break;
      _fingers.erase(tracked);
      // The pointer stays held while another finger is down; it picks up that finger's next move.
      if (_fingers.empty()) out.push_back({InputEventType::PointerUp, position});
      break;
    default:
      break;
  }
}

}  // namespace rs::input
