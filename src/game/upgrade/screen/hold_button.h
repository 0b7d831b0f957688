#pragma once
// A press-and-hold widget: OnDown on the press, OnPressing every frame it is held, OnRelease on
// the release, wherever the finger is by then (the UI delivers the release to the widget that
// took the press). A widget hidden or destroyed while held can no longer be told of the
// release, so it releases itself then: a hold never outlives its widget.
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/pointer_handlers.h"

namespace game {

class HoldButton : public rs::Component, public rs::ui::IPointerDownHandler, public rs::ui::IPointerUpHandler {
 public:
  rs::Event<> OnPressing;
  rs::Event<> OnRelease;
  rs::Event<> OnDown;

  bool isPressing() const { return _isPressing; }

  void OnPointerDown(const rs::ui::PointerEvent& event) override;
  void OnPointerUp(const rs::ui::PointerEvent& event) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Release();

  bool _isPressing = false;
};

}  // namespace game
