#pragma once
// A shader plus named float and colour properties. Materials are shared: every renderer that
// holds one shows a change at once (the enemy's hit flash swaps whole materials; the evolve
// effect tweens the floats of one). Tracked, so tweens and delayed calls can hold a Ref.
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace rs {

enum class ShaderKind {
  // Directional light through a toon ramp, rim light, fog. Floats "_RimOffset" (how far the
  // rim reaches in from the silhouette; 1 lights the whole surface), "_ShadowOffset" (where the
  // ramp turns from lit to shadow), "_ShadowSoftness" (width of that band), "_Contrast" (0
  // flattens light and shadow to fully lit), "_RimStrength"; colours "_Color", "_ShadowColor",
  // "_RimColor", "_EmissionColor". Scenery adds surface detail with "_Detail" (0 none .. 1 full),
  // "_Bands" (metres between bands on upright faces), "_Grid" (metres between lines on the
  // ground) and "_Edge" (metres of darkened edge on a scaled unit box); 0 turns each off.
  ToonLit,
  // "_Color" only, no light, still fogged.
  Unlit,
};

class Material final : public Tracked {
 public:
  static std::shared_ptr<Material> Create(std::string name, ShaderKind shader = ShaderKind::ToonLit,
                                          const glm::vec4& color = glm::vec4(1.0f));

  Material(std::string name, ShaderKind shader);
  // A new material with the same shader and properties (what an instanced copy starts from).
  std::shared_ptr<Material> Clone(std::string name) const;

  const std::string& Name() const { return _name; }
  ShaderKind Shader() const { return _shader; }

  void SetFloat(std::string_view property, float value);
  // 0 for a property never set.
  float GetFloat(std::string_view property) const;
  bool HasFloat(std::string_view property) const;

  void SetColor(std::string_view property, const glm::vec4& value);
  // Opaque white for a property never set.
  glm::vec4 GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;

  // The main colour, "_Color".
  glm::vec4 Color() const { return GetColor("_Color"); }
  void SetColor(const glm::vec4& value) { SetColor("_Color", value); }

  // Blended over what is behind it, drawn after the opaque pass; from "_Color" alpha < 1.
  bool IsTransparent() const { return Color().a < 0.999f; }

  template <typename T>
  struct Property {
    std::string name;
    T value;
  };
  const std::vector<Property<float>>& Floats() const { return _floats; }
  const std::vector<Property<glm::vec4>>& Colors() const { return _colors; }

 private:
  std::string _name;
  ShaderKind _shader;
  std::vector<Property<float>> _floats;
  std::vector<Property<glm::vec4>> _colors;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace rs
