// What the render system prepares each frame, seen through the headless backend's counts.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/drawn_pose.h"
#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Gives each test a fresh world with a render system, one camera and two materials. Tests add
// components, run `world.Frame`, then read the counts it left in `render.Stats()`. The next frame
// replaces those counts, so they do not add up from one frame to another.
class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() { camera.GetTransform().SetPosition({0, 1, 10}); }
  MeshRenderer& AddBox(const char* name, const MaterialPtr& material, int layer = 0) {
    auto& object = world.CreateObject(name);
    object.SetLayer(layer);
    return object.AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Box), material);
  }

  // Must stay the first member: `render` and `camera` are references to what this world creates,
  // and members are initialised in the order they are declared.
  World world;
  RenderSystem& render = world.AddSystem<RenderSystem>();
  Camera& camera = world.CreateObject("Camera").AddComponent<Camera>();
  MaterialPtr red = Material::Create("Red", ShaderKind::ToonLit, {1, 0, 0, 1});
  MaterialPtr blue = Material::Create("Blue", ShaderKind::ToonLit, {0, 0, 1, 1});
};

// Draws count pairs of mesh and material, instances count objects: 20 red and 5 blue boxes give 2
// draws and 25 instances.
TEST_F(RenderSystemTest, RenderersOfOneMeshAndMaterialShareOneInstancedDraw) {
  for (int i = 0; i < 20; ++i) AddBox("Red", red);
  for (int i = 0; i < 5; ++i) AddBox("Blue", blue);
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().drawCalls, 2u);
  EXPECT_EQ(render.Stats().meshInstances, 25u);
}

TEST_F(RenderSystemTest, ACameraDrawsOnlyTheLayersOfItsCullingMaskAndDisabledRenderersNot) {
  AddBox("World", red, 0);
  AddBox("Gun", blue, 5);
  MeshRenderer& hidden = AddBox("Hidden", red, 0);
  hidden.SetEnabled(false);
  camera.cullingMask = 1u << 5;
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().meshInstances, 1u);
  camera.cullingMask = ~0u;
  hidden.SetEnabled(true);
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().meshInstances, 3u);
  world.Destroy(hidden.Object());
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().meshInstances, 2u) << "a destroyed renderer leaves the lists";
}

// Culling goes by the bounds of each part, not by the position of the whole object. Of five parts
// three are counted; `Behind` and the model part offset to z 30 lie behind the camera.
TEST_F(RenderSystemTest, MeshesWhollyOutsideTheViewAreLeftOutEvenAsPartsOfAModel) {
  AddBox("Ahead", red).GetTransform().SetPosition({0, 1, 0});
  AddBox("Behind", red).GetTransform().SetPosition({0, 1, 20});  // the camera is at z 10 looking down -z
  AddBox("Wide", blue).GetTransform().SetPosition({0, 1, 20});
  // A box of side 1 stretched 30 times about z 20 spans z 5 to 35, so its centre is behind the
  // camera at z 10 while its near end is in front.
  world.FindObject("Wide")->GetTransform().SetLocalScale({1, 1, 30});  // reaching from behind into view
  auto model = std::make_shared<Model>();
  model->Add(shapes::Unit(shapes::Primitive::Box), red).Add(shapes::Unit(shapes::Primitive::Box), blue, {0, 0, 30});
  world.CreateObject("Model").AddComponent<MeshRenderer>(model);  // one part at the origin, one behind
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().meshInstances, 3u) << "the box ahead, the wide box and the model's near part";
}

TEST_F(RenderSystemTest, ASharedMaterialReplacesEveryPartOfAModel) {
  auto model = std::make_shared<Model>();
  model->Add(shapes::Unit(shapes::Primitive::Box), red).Add(shapes::Unit(shapes::Primitive::Sphere), blue, {0, 1, 0});
  auto& renderer = world.CreateObject("Model").AddComponent<MeshRenderer>(model);
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().drawCalls, 2u);
  renderer.sharedMaterial = Material::Create("Flash");
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().drawCalls, 2u) << "two meshes, now of one material";
  EXPECT_EQ(render.Stats().meshInstances, 2u);
}

TEST_F(RenderSystemTest, SpritesParticlesAndShadowsBecomeQuads) {
  auto& sprite = world.CreateObject("Bar").AddComponent<SpriteRenderer>();
  sprite.size = {-1.0f, 0.2f};
  AddBox("Caster", red).blobShadowRadius = 0.5f;
  auto& effect = world.CreateObject("Sparks").AddComponent<ParticleSystem>();
  effect.bursts = {{0.0f, 4}};
  effect.Play();
  world.Frame(kFrame);
  // One quad for the sprite, whose negative width does not drop it, one for the caster's shadow
  // and four for the burst at time 0 make 6.
  EXPECT_EQ(render.Stats().quads, 6u);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderAndTheUiAndOverlayFollow) {
  std::vector<std::string> order;
  auto& gunCamera = world.CreateObject("GunCamera").AddComponent<Camera>();
  gunCamera.depth = 1;
  camera.depth = 0;
  UiDrawList list;
  // No mesh is in this scene, so the 3 draw calls expected below come from these 3 UI commands.
  // The callbacks hold references to `order` and `list`, so both must outlive the frame.
  list.commands.resize(3);
  render.SetUiSource([&](float) -> const UiDrawList* {
    order.push_back("ui");
    return &list;
  });
  render.SetOverlayHook([&] { order.push_back("overlay"); });
  world.Frame(kFrame);
  EXPECT_EQ(render.Stats().cameras, 2u);
  EXPECT_EQ(render.Stats().drawCalls, 3u);
  EXPECT_EQ(order, (std::vector<std::string>{"ui", "overlay"}));
}

TEST_F(RenderSystemTest, AScreenshotWithoutAWindowIsALoggedErrorNotAFile) {
  log::Capture capture;
  testing::TempFolder folder;
  const std::string path = (folder / "headless.png").string();
  render.CaptureScreenshot(path);
  world.Frame(kFrame);
  EXPECT_TRUE(capture.Contains("Cannot take the screenshot"));
  EXPECT_FALSE(std::ifstream(path).good());
}

// Stands in for a body the physics moves in steps: drawn 2 units up from its pose.
struct Lifted final : DrawnPoseSource {
  bool DrawCorrection(glm::mat4& correction) const override {
    correction = glm::mat4(1.0f);
    // glm stores matrices by columns, so index 3 is the translation.
    correction[3] = glm::vec4(0, 2, 0, 1);
    return true;
  }
};

// The body's position (1, 0, 0) plus the lift (0, 2, 0) gives (1, 2, 0), the point expected
// throughout. The sprite and the particles sit on children of the body, which must pick up its
// correction.
TEST_F(RenderSystemTest, MeshesSpritesAndLocalParticlesAreDrawnWhereTheirPoseSourceSays) {
  Lifted lifted;
  SceneObject& body = world.CreateObject("Body");
  body.GetTransform().SetPosition({1, 0, 0});
  body.GetTransform().SetDrawnPoseSource(&lifted);
  body.AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Box), red);
  auto& sprite = world.CreateObject("Label", &body.GetTransform()).AddComponent<SpriteRenderer>();
  sprite.pivot = {0.0f, 0.0f};
  auto& sparks = world.CreateObject("Sparks", &body.GetTransform()).AddComponent<ParticleSystem>();
  sparks.startSpeed = {0.0f, 0.0f};
  sparks.bursts = {{0.0f, 1}};
  sparks.Play();
  world.Frame(kFrame);

  // Counts cannot show positions, so the pass is built once more by hand. The frame has to come
  // first, as it emits the particle.
  PassBuilder builder;
  CameraPass pass;
  builder.Build(camera, render.Registry(), render.Environment(), pass);
  ASSERT_EQ(pass.instances.size(), 1u);
  EXPECT_EQ(glm::vec3(pass.instances[0][3]), glm::vec3(1, 2, 0));
  ASSERT_EQ(pass.quadVertices.size(), 8u) << "the sprite and the particle";
  // The order of the two quads is left open: each is tried as the sprite, by its first corner, and
  // as the particle, by the mean of its four corners.
  bool spriteAtLifted = false, particleAtLifted = false;
  for (size_t q = 0; q < 2; ++q) {
    glm::vec3 centre(0.0f);
    for (size_t v = 0; v < 4; ++v) centre += pass.quadVertices[q * 4 + v].position / 4.0f;
    spriteAtLifted = spriteAtLifted || glm::length(pass.quadVertices[q * 4].position - glm::vec3(1, 2, 0)) < 1e-4f;
    particleAtLifted = particleAtLifted || glm::length(centre - glm::vec3(1, 2, 0)) < 1e-4f;
  }
  EXPECT_TRUE(spriteAtLifted) << "the sprite's corner at its pivot, lifted with the body";
  EXPECT_TRUE(particleAtLifted) << "a local-space particle lifted with the body";
  // The fixture's world outlives `lifted`, so the pointer is cleared before that local goes away.
  body.GetTransform().SetDrawnPoseSource(nullptr);
}

}  // namespace
}  // namespace rs
