/*
 * Builds HUD widgets in layers: MakeRect creates the object and its rectangle, MakeImage and
 * MakeLabel add a graphic to it, MakePanel stacks two images, and MakeButton puts a button, a
 * click sound and a caption on a panel. Each builder returns a reference to the component it
 * added, so the caller can adjust it afterwards, as MakePanel and MakeButton do with the results
 * they get.
 */
#include "game/widgets/hud_widgets.h"

#include "game/widgets/button_sound.h"
#include "game/widgets/hud_icons.h"

namespace game::hud {

namespace {
constexpr glm::vec2 kShadowOffset{0.0f, -12.0f};
}

Place Fill() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}; }

Place At(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) { return {anchor, anchor, anchor, size, position}; }

rs::ui::UiRect& MakeRect(rs::World& world, rs::Transform& parent, std::string name, const Place& place) {
  rs::SceneObject& object = world.CreateObject(std::move(name), &parent);
  auto& rect = object.AddComponent<rs::ui::UiRect>();
  rect.SetAnchors(place.anchorMin, place.anchorMax);
  rect.SetPivot(place.pivot);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

rs::ui::Image& MakeImage(rs::World& world, rs::Transform& parent, std::string name, const Place& place,
                         std::string_view icon, const rs::ui::Color& color) {
  rs::ui::UiRect& rect = MakeRect(world, parent, std::move(name), place);
  auto& image = rect.Object().AddComponent<rs::ui::Image>();
  if (!icon.empty()) image.sprite = GameIcons().Get(icon);
  image.color = color;
  return image;
}

rs::ui::Image& MakePanel(rs::World& world, rs::Transform& parent, std::string name, const Place& place,
                         const rs::ui::Color& color) {
  Place shadowPlace = place;
  // Up is positive here (kTop has y = 1), so a panel at y = 40 gets its shadow at y = 28.
  shadowPlace.position += kShadowOffset;
  // The shadow is made before the panel because the two are siblings and it has to lie behind. It
  // copies `name`, which is moved from only afterwards.
  rs::ui::Image& shadow = MakeImage(world, parent, name + "Shadow", shadowPlace, "panel_rounded", palette::kShadow);
  shadow.type = rs::ui::ImageType::Sliced;
  // Without this the strip of shadow showing below the panel would take presses too.
  shadow.raycastTarget = false;
  rs::ui::Image& panel = MakeImage(world, parent, std::move(name), place, "panel_rounded", color);
  panel.type = rs::ui::ImageType::Sliced;
  return panel;
}

rs::ui::Text& MakeLabel(rs::World& world, rs::Transform& parent, std::string name, const Place& place, std::string text,
                        float fontSize, const rs::ui::Color& color) {
  rs::ui::UiRect& rect = MakeRect(world, parent, std::move(name), place);
  auto& label = rect.Object().AddComponent<rs::ui::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.style = rs::ui::FontStyle::Bold;
  label.color = color;
  label.effect = rs::ui::TextEffect::Shadow;
  label.effectColor = {0.0f, 0.0f, 0.0f, 0.45f};
  // The drop grows with the text: a font size of 50 moves the shadow down by 4.
  label.effectDistance = {0.0f, -fontSize * 0.08f};
  return label;
}

void Outline(rs::ui::Text& text, float width, const rs::ui::Color& color) {
  text.effect = rs::ui::TextEffect::Outline;
  text.effectColor = color;
  text.effectDistance = {width, 0.0f};
}

rs::ui::Button& MakeButton(rs::World& world, rs::Transform& parent, std::string name, const Place& place,
                           std::string caption, const rs::ui::Color& color, const rs::ui::Color& captionColor) {
  rs::ui::Image& face = MakePanel(world, parent, name, place, color);
  auto& button = face.Object().AddComponent<rs::ui::Button>();
  face.Object().AddComponent<ButtonSound>();
  // The font size is half of place.size.y, so 120 gives 60. The place therefore needs a height of
  // its own: a stretched one such as Fill() has size 0.
  rs::ui::Text& label = MakeLabel(world, face.GetTransform(), name + "Caption", Fill(), std::move(caption),
                                  place.size.y * 0.5f, captionColor);
  // Replaces the dark shadow MakeLabel sets with a light one of fixed distance.
  label.effectColor = {1.0f, 1.0f, 1.0f, 0.35f};
  label.effectDistance = {0.0f, -3.0f};
  return button;
}

}  // namespace game::hud
