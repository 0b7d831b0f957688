// Materials are shared: what one renderer's material shows, every renderer holding it shows.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"
#include "platform/render/shapes.h"

namespace rs {
namespace {

// Both components are built from the same material pointer, so a write through `a` lands in the
// object that `b` reads. The test fails if a renderer takes a private copy of the material it is
// given.
TEST(Material, AFloatSetThroughOneRendererIsReadBackThroughAnotherThatSharesIt) {
  World world;
  world.AddSystem<RenderSystem>();
  auto material = Material::Create("Evolve");
  auto& a = world.CreateObject("A").AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Box), material);
  auto& b = world.CreateObject("B").AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Sphere), material);

  a.sharedMaterial->SetFloat("_RimOffset", 1.0f);
  a.sharedMaterial->SetFloat("_Contrast", 0.25f);
  EXPECT_FLOAT_EQ(b.sharedMaterial->GetFloat("_RimOffset"), 1.0f);
  EXPECT_FLOAT_EQ(b.sharedMaterial->GetFloat("_Contrast"), 0.25f);
  a.sharedMaterial->SetFloat("_Contrast", 0.5f);  // overwrites, does not add a second entry
  EXPECT_FLOAT_EQ(b.sharedMaterial->GetFloat("_Contrast"), 0.5f);
}

TEST(Material, ToonDefaultsUnknownNamesAndClones) {
  auto material = Material::Create("Toon", ShaderKind::ToonLit, {1, 0, 0, 1});
  for (const char* name : {"_RimOffset", "_ShadowOffset", "_ShadowSoftness", "_Contrast"})
    EXPECT_TRUE(material->HasFloat(name)) << name;
  EXPECT_FLOAT_EQ(material->GetFloat("_ShadowOffset"), 0.65f);
  EXPECT_FALSE(material->HasFloat("_Missing"));
  // A name the shader lacks still yields a usable value: zero for a float and opaque white for a
  // colour. Callers that must tell "missing" from "zero" have to ask HasFloat first.
  EXPECT_FLOAT_EQ(material->GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(material->GetColor("_Missing"), glm::vec4(1.0f));
  EXPECT_EQ(material->Color(), glm::vec4(1, 0, 0, 1));
  EXPECT_FALSE(material->IsTransparent());

  auto copy = material->Clone("Toon (copy)");
  copy->SetFloat("_Contrast", 0.0f);
  // The alpha of 0.5 is what makes the copy transparent. The source keeps its alpha of 1, so it
  // stays opaque although both have the same shader kind.
  copy->SetColor({0, 0, 1, 0.5f});
  EXPECT_FLOAT_EQ(material->GetFloat("_Contrast"), 1.0f) << "a clone is independent";
  EXPECT_TRUE(copy->IsTransparent());
  EXPECT_EQ(copy->Shader(), ShaderKind::ToonLit);

  // The Ref observes without owning. Resetting `material` therefore destroys the object, and the
  // clone is a separate object that does not keep it alive.
  Ref<Material> ref(material.get());
  material.reset();
  EXPECT_FALSE(ref) << "a Ref held by a tween empties when the material goes";
}

}  // namespace
}  // namespace rs
