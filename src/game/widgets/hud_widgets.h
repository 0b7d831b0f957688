#pragma once
// Small builders for the HUD's widgets and its look: one palette, rounded panels from the
// icon atlas with a soft drop shadow, bold labels with a shadow or outline, and chunky buttons.
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace game::hud {

namespace palette {
inline constexpr rs::ui::Color kShadow{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr rs::ui::Color kInk{0.12f, 0.13f, 0.2f, 1.0f};
inline constexpr rs::ui::Color kDim{0.04f, 0.05f, 0.1f, 0.55f};
inline constexpr rs::ui::Color kGlass{0.08f, 0.1f, 0.18f, 0.6f};
inline constexpr rs::ui::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr rs::ui::Color kGold{1.0f, 0.78f, 0.16f, 1.0f};
inline constexpr rs::ui::Color kOrange{1.0f, 0.58f, 0.12f, 1.0f};
inline constexpr rs::ui::Color kSuccess{0.24f, 0.74f, 0.38f, 1.0f};
inline constexpr rs::ui::Color kSuccessDark{0.12f, 0.5f, 0.24f, 1.0f};
inline constexpr rs::ui::Color kFail{0.9f, 0.28f, 0.26f, 1.0f};
inline constexpr rs::ui::Color kFailDark{0.6f, 0.14f, 0.14f, 1.0f};
}  // namespace palette

// The points of a parent a widget is pinned at.
inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1.0f};
inline constexpr glm::vec2 kBottom{0.5f, 0.0f};
inline constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
inline constexpr glm::vec2 kTopRight{1.0f, 1.0f};
inline constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};

// Where a rectangle sits in its parent: anchors (both at one point unless stretched), pivot,
// size and the pivot's offset from the anchor.
struct Place {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 size{100.0f};
  glm::vec2 position{0.0f};
};
// A rectangle stretched over the whole parent.
Place Fill();
// A rectangle pinned at `anchor` of its parent, with its pivot there too.
Place At(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f});

rs::ui::UiRect& MakeRect(rs::World& world, rs::Transform& parent, std::string name, const Place& place);
// An image of the named icon (none: a plain colour).
rs::ui::Image& MakeImage(rs::World& world, rs::Transform& parent, std::string name, const Place& place,
                         std::string_view icon, const rs::ui::Color& color);
// A rounded panel with its drop shadow behind it (the shadow is the returned image's sibling,
// so a hidden parent hides both). Presses stop at the panel.
rs::ui::Image& MakePanel(rs::World& world, rs::Transform& parent, std::string name, const Place& place,
                         const rs::ui::Color& color);
rs::ui::Text& MakeLabel(rs::World& world, rs::Transform& parent, std::string name, const Place& place, std::string text,
                        float fontSize, const rs::ui::Color& color = palette::kWhite);
// Rings `text` with an outline `width` reference units thick, so it reads over any backdrop.
void Outline(rs::ui::Text& text, float width, const rs::ui::Color& color = palette::kInk);
// A rounded button with a bold caption; returns the button, its image is on the same object.
rs::ui::Button& MakeButton(rs::World& world, rs::Transform& parent, std::string name, const Place& place,
                           std::string caption, const rs::ui::Color& color, const rs::ui::Color& captionColor);

}  // namespace game::hud
