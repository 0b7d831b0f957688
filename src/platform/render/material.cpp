/*
 * Keeps shader properties in two small lists, one of floats and one of colours, searched from the
 * front by name. Writes go through SetProperty, which overwrites a match or appends, so a name
 * occurs at most once per list. Reads fall back to a default instead of failing, and the Has
 * methods tell a default from a set value.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace rs {

namespace {

template <typename T>
auto FindProperty(std::vector<Material::Property<T>>& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
}
template <typename T>
auto FindProperty(const std::vector<Material::Property<T>>& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
}

template <typename T>
void SetProperty(std::vector<Material::Property<T>>& list, std::string_view name, const T& value) {
  // Appending can move the list's storage, so references into Floats() or Colors() may not outlive
  // the set of a new name.
  auto it = FindProperty(list, name);
  if (it != list.end())
    it->value = value;
  else
    list.push_back({std::string(name), value});
}

}  // namespace

std::shared_ptr<Material> Material::Create(std::string name, ShaderKind shader, const glm::vec4& color) {
  auto material = std::make_shared<Material>(std::move(name), shader);
  material->SetColor(color);
  // An Unlit material leaves here with "_Color" alone, so HasFloat is false for the toon names
  // until someone sets them.
  if (shader == ShaderKind::ToonLit) {
    // The look of a resting toon surface; the evolve flash animates the first four.
    material->SetFloat("_RimOffset", 0.8f);
    material->SetFloat("_ShadowOffset", 0.65f);
    material->SetFloat("_ShadowSoftness", 0.7f);
    material->SetFloat("_Contrast", 1.0f);
    material->SetFloat("_RimStrength", 0.35f);
    material->SetColor("_ShadowColor", glm::vec4(0.55f, 0.5f, 0.75f, 1.0f));
    material->SetColor("_RimColor", glm::vec4(1.0f, 0.97f, 0.9f, 1.0f));
    material->SetColor("_EmissionColor", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  }
  return material;
}

Material::Material(std::string name, ShaderKind shader) : _name(std::move(name)), _shader(shader) {}

std::shared_ptr<Material> Material::Clone(std::string name) const {
  auto copy = std::make_shared<Material>(std::move(name), _shader);
  // The lists are copied by value, so later changes to either material don't show in the other.
  copy->_floats = _floats;
  copy->_colors = _colors;
  return copy;
}

void Material::SetFloat(std::string_view property, float value) { SetProperty(_floats, property, value); }

float Material::GetFloat(std::string_view property) const {
  auto it = FindProperty(_floats, property);
  return it != _floats.end() ? it->value : 0.0f;
}

bool Material::HasFloat(std::string_view property) const { return FindProperty(_floats, property) != _floats.end(); }

void Material::SetColor(std::string_view property, const glm::vec4& value) { SetProperty(_colors, property, value); }

glm::vec4 Material::GetColor(std::string_view property) const {
  auto it = FindProperty(_colors, property);
  // The fallback's alpha of 1 makes a material without "_Color" count as opaque in IsTransparent.
  return it != _colors.end() ? it->value : glm::vec4(1.0f);
}

bool Material::HasColor(std::string_view property) const { return FindProperty(_colors, property) != _colors.end(); }

}  // namespace rs
