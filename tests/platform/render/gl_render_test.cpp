// The OpenGL backend in a real window (a private Xvfb when there is no display): what the
// screenshot shows where the camera math says things are.
#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic pop

#include <cmath>
#include <optional>

#include "platform/core/world.h"
#include "platform/files/temp_folder.h"
#include "platform/gl/gl.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/gl_backend.h"
#include "platform/render/gl_program.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/window/test_display.h"
#include "platform/window/window.h"
#include "support/png_reader.h"

namespace rs {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Pixel at a game screen position (bottom-left origin, y up).
Rgba8 AtScreen(const Image& image, const glm::vec3& screen) {
  const int x = static_cast<int>(screen.x);
  // Image rows count down from the top while screen y counts up, so y 475 of a 480 pixel high
  // image is row 4. The clamp below makes a point on or past an edge read the nearest pixel.
  const int y = image.Height() - 1 - static_cast<int>(screen.y);
  return image.At(std::clamp(x, 0, image.Width() - 1), std::clamp(y, 0, image.Height() - 1));
}

// A UI quad over `rect` (x0, y0, x1, y1 in pixels), plain or with an image or a texture, clipped.
void AddQuad(UiDrawList& list, const glm::vec4& rect, uint32_t rgba, const Image* image = nullptr, TextureId id = {},
             ui::ClipRect clip = {}) {
  const auto base = static_cast<uint32_t>(list.vertices.size());
  list.vertices.push_back({rect.x, rect.y, 0, 0, rgba});
  list.vertices.push_back({rect.z, rect.y, 1, 0, rgba});
  list.vertices.push_back({rect.z, rect.w, 1, 1, rgba});
  list.vertices.push_back({rect.x, rect.w, 0, 1, rgba});
  const auto first = static_cast<uint32_t>(list.indices.size());
  list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  list.commands.push_back({image, id, clip, first, 6});
}

bool Dominant(Rgba8 c, int channel) {
  const int v[3] = {c.r, c.g, c.b};
  // The channel must be above 90 and more than twice each of the others, which leaves room for
  // shading: (200, 90, 80) counts as red and (200, 110, 80) does not. The modulo picks the other
  // two channels whichever one is asked for.
  return v[channel] > 90 && v[channel] > 2 * v[(channel + 1) % 3] && v[channel] > 2 * v[(channel + 2) % 3];
}

class GlRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RS_NEED_DISPLAY(test::EnsureDisplay(), "no display and no Xvfb");
    // OpenGL calls need a context, so the window comes before the backend. The order below matters
    // too: the backend is moved into the render system, and the window's events are pumped into
    // the world's screen before a test reads its size.
    window = Window::Open({.title = "Railshot render test", .width = 270, .height = 480, .vsync = false});
    RS_NEED_DISPLAY(window, "no window could be opened on this display");
    world = std::make_unique<World>();
    auto backend = GlBackend::Create();
    ASSERT_NE(backend, nullptr);
    render = &world->AddSystem<RenderSystem>(std::move(backend));
    window->PumpEvents(world->GetScreen());
    auto& cameraObject = world->CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 1, 6});
    cameraObject.GetTransform().LookAt({0, 1, 0});
    camera = &cameraObject.AddComponent<Camera>();
  }
  // Takes the world down, and with it the render system that holds the backend, while the window
  // is still open. The render and camera pointers lead into that world and are dead from here on.
  void TearDown() override { world.reset(); }

  MeshRenderer& AddBox(const glm::vec3& position, const glm::vec4& color, float size = 1.0f, int layer = 0) {
    auto& object = world->CreateObject("Box");
    object.SetLayer(layer);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetLocalScale(glm::vec3(size));
    return object.AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Box),
                                             Material::Create("Box", ShaderKind::ToonLit, color));
  }

  Image Capture(const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    render->CaptureScreenshot(path);
    world->Frame(kFrame);
    window->Present(0);
    return rs::testing::ReadPng(path);
  }

  testing::TempFolder folder;  // this run's own: other test runs on the machine draw too
  std::unique_ptr<Window> window;
  // Declared after the window, so even without TearDown the world would be destroyed first.
  std::unique_ptr<World> world;
  RenderSystem* render = nullptr;
  Camera* camera = nullptr;
};

// A program the driver refuses is not built, and the log names it and carries the driver's own
// words, whether the compiler or the linker refused it.
TEST_F(GlRenderTest, AProgramThatDoesNotCompileOrLinkIsRefusedInTheDriversWords) {
  const char* vertex = "layout(location = 0) in vec3 aPosition;\nvoid main() { gl_Position = vec4(aPosition, 1.0); }\n";
  const char* fragment = "out vec4 c;\nvoid main() { c = vec4(1.0); }\n";
  const auto saysWhy = [](const log::Capture& log, const std::string& opening) {
    for (const std::string& line : log.Errors())
      if (line.starts_with(opening) && line.size() > opening.size() + 5) return true;
    return false;
  };
  log::Capture log(log::Level::Error);
  gl::Program good;
  EXPECT_TRUE(good.Build("Good", vertex, fragment));
  EXPECT_TRUE(log.Errors().empty());

  gl::Program uncompiled;
  EXPECT_FALSE(uncompiled.Build("Uncompiled", vertex, "out vec4 c;\nvoid main() { c = nothing; }\n"));
  EXPECT_TRUE(saysWhy(log, "The fragment shader of 'Uncompiled' does not compile: "));

  gl::Program unlinked;  // its vertex shader compiles but has no main to link
  EXPECT_FALSE(unlinked.Build("Unlinked", "float Half(float x) { return x * 0.5; }\n", fragment));
  EXPECT_TRUE(saysWhy(log, "The shader program 'Unlinked' does not link: "));
}

TEST_F(GlRenderTest, ALitBoxShowsWhereTheCameraMathPutsIt) {
  AddBox({0, 1, 0}, {0.9f, 0.1f, 0.1f, 1});
  const glm::vec3 offCentre{1.1f, 2.3f, 0.5f};
  AddBox(offCentre, {0.1f, 0.2f, 0.95f, 1}, 0.3f);

  const Image shot = Capture("lit_box");
  ASSERT_EQ(shot.Width(), world->GetScreen().width);
  ASSERT_EQ(shot.Height(), world->GetScreen().height);
  // The camera stands at (0, 1, 6) and looks at (0, 1, 0), where the red box is, so that box
  // covers the middle of the screen.
  const Rgba8 centre = AtScreen(shot, {shot.Width() / 2.0f, shot.Height() / 2.0f, 0});
  EXPECT_TRUE(Dominant(centre, 0)) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
  // The blue box is small and off both axes, so a mirrored or shifted picture would miss it.
  const Rgba8 blue = AtScreen(shot, camera->WorldToScreenPoint(offCentre));
  EXPECT_TRUE(Dominant(blue, 2)) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
  const Rgba8 sky = AtScreen(shot, {shot.Width() / 2.0f, shot.Height() - 5.0f, 0});
  EXPECT_GT(sky.b, sky.r) << "the sky above is blue";
  EXPECT_LE(render->Stats().drawCalls, 3u);
}

// Renderers sharing a material and a mesh are one instanced draw, each in its own tint.
TEST_F(GlRenderTest, TintedCopiesOfOneMaterialAreOneDrawInTheirOwnColours) {
  const MaterialPtr white = Material::Create("White", ShaderKind::ToonLit, {0.9f, 0.9f, 0.9f, 1});
  const MeshPtr box = shapes::Unit(shapes::Primitive::Box);
  const glm::vec3 left{-1.2f, 1, 0}, right{1.2f, 1, 0};
  for (const glm::vec3& at : {left, right}) {
    auto& object = world->CreateObject("Box");
    object.GetTransform().SetPosition(at);
    MeshRenderer& r = object.AddComponent<MeshRenderer>(box, white);
    if (at == right) r.tint = {0.1f, 1.0f, 0.1f, 1.0f};
  }
  const Image shot = Capture("tinted");
  const Rgba8 plain = AtScreen(shot, camera->WorldToScreenPoint(left));
  const Rgba8 green = AtScreen(shot, camera->WorldToScreenPoint(right));
  EXPECT_TRUE(Dominant(green, 1)) << int(green.r) << "," << int(green.g) << "," << int(green.b);
  EXPECT_GT(plain.r, 2 * green.r) << "the untinted copy keeps the material's colour";
  EXPECT_EQ(render->Stats().drawCalls, 2u) << "one batch for both boxes, and the sky";
}

TEST_F(GlRenderTest, ARenderTextureGetsItsCamerasSceneAndTheUiShowsItWithImagesAndColours) {
  constexpr int kGunLayer = 3;
  AddBox({0, 1, 0}, {0.95f, 0.85f, 0.1f, 1}, 1.5f, kGunLayer);
  camera->cullingMask = ~(1u << kGunLayer);
  auto& gunCameraObject = world->CreateObject("GunCamera");
  gunCameraObject.GetTransform().SetPosition({0, 1, 6});
  gunCameraObject.GetTransform().LookAt({0, 1, 0});
  auto& gunCamera = gunCameraObject.AddComponent<Camera>();
  gunCamera.cullingMask = 1u << kGunLayer;
  gunCamera.clearFlags = CameraClearFlags::SolidColor;
  gunCamera.backgroundColor = {0.1f, 0.8f, 0.2f, 1.0f};
  gunCamera.depth = 1;
  auto texture = RenderTexture::ScreenSized(world->GetScreen());
  gunCamera.SetTargetTexture(texture.get());

  const float w = static_cast<float>(world->GetScreen().width), h = static_cast<float>(world->GetScreen().height);
  const Image magenta(2, 2, {255, 0, 255, 255});
  UiDrawList list;
  AddQuad(list, {0, 0, w / 2, h / 2}, 0xffffffffu, nullptr, texture->Texture());  // top-left: the texture
  AddQuad(list, {w / 2, h / 2, w, h}, 0xffffffffu, &magenta);                     // bottom-right: an image
  AddQuad(list, {w / 2, 0, w, h / 8}, 0xff00ffffu);                               // top strip: plain yellow
  render->SetUiSource([&](float) { return &list; });

  world->Frame(kFrame);  // the texture is drawn into before the UI shows it
  const Image shot = Capture("render_texture");
  // In the top-left quarter, the texture: the gun box at its centre, its green clear around.
  const Rgba8 gun = shot.At(static_cast<int>(w / 4), static_cast<int>(h / 4));
  const Rgba8 clear = shot.At(4, 4);
  EXPECT_GT(gun.r, 150) << "yellow box";
  EXPECT_GT(gun.g, 120);
  EXPECT_TRUE(Dominant(clear, 1)) << int(clear.r) << "," << int(clear.g) << "," << int(clear.b);
  // The texture is right side up: the box sits in the texture's middle, not lower.
  const Rgba8 belowGun = shot.At(static_cast<int>(w / 4), static_cast<int>(h / 2 - 6));
  EXPECT_TRUE(Dominant(belowGun, 1));
  // The main camera does not draw the gun layer: its screen centre is sky.
  const Rgba8 mainCentre = shot.At(static_cast<int>(w * 0.75f), static_cast<int>(h * 0.3f));
  EXPECT_GT(mainCentre.b, mainCentre.r);
  const Rgba8 image = shot.At(static_cast<int>(w * 0.75f), static_cast<int>(h * 0.75f));
  EXPECT_EQ(image, (Rgba8{255, 0, 255, 255}));
  const Rgba8 strip = shot.At(static_cast<int>(w * 0.75f), 3);
  EXPECT_EQ(strip, (Rgba8{255, 255, 0, 255}));

  texture.reset();
  world->Frame(kFrame);  // a camera whose texture is gone draws nothing and nothing breaks
  EXPECT_EQ(render->Stats().cameras, 1u);
}

// A frame drawn at a reduced resolution, whole or with its scene lower still, is stretched onto
// the window: the scene, the UI's images and its clipped strips land where the full frame has
// them, and the UI is told the share of pixels it is drawn at.
TEST_F(GlRenderTest, AtEveryResolutionTheFrameShowsSceneAndUiWhereTheFullOneDoes) {
  Transform& box = AddBox({0, 1, 0}, {0.9f, 0.1f, 0.1f, 1}, 0.8f).GetTransform();
  const float w = static_cast<float>(world->GetScreen().width), h = static_cast<float>(world->GetScreen().height);
  const Image magenta(2, 2, {255, 0, 255, 255});
  UiDrawList list;
  AddQuad(list, {w / 2, h / 2, w, h}, 0xffffffffu, &magenta);                   // bottom-right: an image
  AddQuad(list, {0, 0, w, h / 8}, 0xff00ffffu, nullptr, {}, {0, 0, w / 2, h});  // top strip, left half shown
  AddQuad(list, {0, h / 4, w, h / 4 + 40}, 0xff00ffffu, nullptr, {}, {0, h / 4 + 20, w, h});  // a band, lower half
  float drawnAt = 0.0f;
  render->SetUiSource([&](float pixelScale) {
    drawnAt = pixelScale;
    return &list;
  });

  struct Case {
    std::optional<float> fixed;
    RenderScaleLimits limits;
    FrameResolution drawn;
  };
  // The box moves between cases, so no picture left from an earlier one can pass.
  float x = -1.8f, last = 1.8f;
  for (const Case& c : {
           Case{1.0f, {}, {1.0f, 1.0f}}, Case{0.5f, {}, {0.5f, 0.5f}},
           Case{std::nullopt, {.lowest = 0.5f, .highest = 0.5f, .hudPixelRatio = 1.0f}, {1.0f, 0.5f}},
           Case{
               std::nullopt, {.lowest = 0.3f, .highest = 0.3f, .hudPixelRatio = 0.5f}, {0.5f, 0.3f}},  // a plain screen
       }) {
    SCOPED_TRACE(::testing::Message() << "frame " << c.drawn.frame << ", scene " << c.drawn.scene);
    render->Scale().SetFixed(c.fixed);
    render->Scale().SetLimits(c.limits);
    x += 0.9f;
    const glm::vec3 here{x, 1, 0}, there{last, 1, 0};
    last = x;
    box.SetPosition(here);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const Image shot = Capture("resolution");
    EXPECT_EQ(render->Resolution(), c.drawn);
    EXPECT_FLOAT_EQ(drawnAt, c.drawn.frame);
    ASSERT_EQ(shot.Width(), world->GetScreen().width);
    ASSERT_EQ(shot.Height(), world->GetScreen().height);
    const auto at = [&](float x, float y) { return shot.At(static_cast<int>(x), static_cast<int>(y)); };
    const Rgba8 red = AtScreen(shot, camera->WorldToScreenPoint(here));
    EXPECT_TRUE(Dominant(red, 0)) << int(red.r) << "," << int(red.g) << "," << int(red.b);
    EXPECT_GT(AtScreen(shot, camera->WorldToScreenPoint(there)).b, 150) << "where the box was: the sky";
    EXPECT_EQ(at(w * 0.75f, h * 0.75f), (Rgba8{255, 0, 255, 255}));
    EXPECT_EQ(at(w / 4, h / 16), (Rgba8{255, 255, 0, 255})) << "inside the clip";
    EXPECT_GT(at(w * 0.75f, h / 16).b, 150) << "clipped away: the sky";
    EXPECT_EQ(at(w / 4, h / 4 + 30), (Rgba8{255, 255, 0, 255})) << "inside the clip";
    EXPECT_GT(at(w / 4, h / 4 + 10).b, 150) << "clipped away: the sky";
  }
}

// A lost context is a new, empty one: after rebuilding, the backend draws the same picture
// there, its meshes, sprites, images and render textures uploaded again from what the game holds.
TEST_F(GlRenderTest, AfterTheContextIsLostTheSamePictureIsDrawnInANewOne) {
  AddBox({0, 1, 0}, {0.9f, 0.1f, 0.1f, 1});
  auto& bar = world->CreateObject("Bar");
  bar.GetTransform().SetPosition({0, 2.2f, 0});
  auto& fill = bar.AddComponent<SpriteRenderer>();
  fill.size = {1.5f, 0.3f};
  fill.color = {0.3f, 0.95f, 0.35f, 1};
  fill.faceCamera = true;
  auto& mirrorObject = world->CreateObject("Mirror");
  mirrorObject.GetTransform().SetPosition({0, 1, 6});
  mirrorObject.GetTransform().LookAt({0, 1, 0});
  auto& mirror = mirrorObject.AddComponent<Camera>();
  mirror.clearFlags = CameraClearFlags::SolidColor;
  mirror.backgroundColor = {0.1f, 0.8f, 0.2f, 1.0f};
  auto texture = RenderTexture::ScreenSized(world->GetScreen());
  mirror.SetTargetTexture(texture.get());
  const float w = static_cast<float>(world->GetScreen().width), h = static_cast<float>(world->GetScreen().height);
  const Image magenta(2, 2, {255, 0, 255, 255});
  UiDrawList list;
  auto quad = [&](float x0, float x1, const Image* image, TextureId id) {
    const auto base = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({x0, 0, 0, 0, 0xffffffffu});
    list.vertices.push_back({x1, 0, 1, 0, 0xffffffffu});
    list.vertices.push_back({x1, h / 4, 1, 1, 0xffffffffu});
    list.vertices.push_back({x0, h / 4, 0, 1, 0xffffffffu});
    const auto first = static_cast<uint32_t>(list.indices.size());
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.commands.push_back({image, id, {}, first, 6});
  };
  quad(0, w / 2, nullptr, texture->Texture());
  quad(w / 2, w, &magenta, {});
  render->SetUiSource([&](float) { return &list; });
  render->Scale().SetFixed(0.6f);  // the scene's own framebuffer is lost too
  world->Frame(kFrame);
  const Image before = Capture("before");
  ASSERT_EQ(before.At(static_cast<int>(w * 0.75f), 4), (Rgba8{255, 0, 255, 255}));

  // No objects shared with the old context: every name the backend kept means nothing here.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
  SDL_GLContext fresh = SDL_GL_CreateContext(window->NativeWindow());
  ASSERT_NE(fresh, nullptr) << SDL_GetError();
  SDL_GL_MakeCurrent(window->NativeWindow(), fresh);
  glClearColor(0, 0, 0, 1);  // what the old context left on the window is no proof of drawing
  glClear(GL_COLOR_BUFFER_BIT);
  const bool rebuilt = render->Backend().RebuildDevice();
  world->Frame(kFrame);
  const Image after = Capture("after");
  world.reset();  // frees the backend's objects in the context that holds them
  SDL_GL_MakeCurrent(window->NativeWindow(), window->GlContext());
  SDL_GL_DeleteContext(fresh);

  ASSERT_TRUE(rebuilt);
  ASSERT_EQ(after.Width(), before.Width());
  ASSERT_EQ(after.Height(), before.Height());
  int differing = 0;
  for (int y = 0; y < before.Height(); ++y)
    for (int x = 0; x < before.Width(); ++x) differing += before.At(x, y) == after.At(x, y) ? 0 : 1;
  EXPECT_EQ(differing, 0) << "of " << before.Width() * before.Height() << " pixels";
}

// Adds up the differences of the three channels, from 0 for equal colours to 765 for black against
// white. The second colour has channels from 0 to 1 and is scaled to bytes first.
int Distance(Rgba8 a, const glm::vec3& b) {
  return std::abs(a.r - static_cast<int>(b.r * 255)) + std::abs(a.g - static_cast<int>(b.g * 255)) +
         std::abs(a.b - static_cast<int>(b.b * 255));
}

TEST_F(GlRenderTest, DistanceFadesIntoFogAndBlobShadowsDarkenTheFloor) {
  camera->GetTransform().SetPosition({0, 2.5f, 9});
  camera->GetTransform().LookAt({0, 1, 0});
  auto grass = Material::Create("Grass", ShaderKind::ToonLit, {0.45f, 0.7f, 0.35f, 1});
  auto& floor = world->CreateObject("Floor");
  floor.GetTransform().SetLocalScale({60, 1, 200});
  floor.GetTransform().SetPosition({0, 0, -80});
  floor.AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Plane), grass);

  auto crate = Material::Create("Crate", ShaderKind::ToonLit, {0.85f, 0.55f, 0.25f, 1});
  const glm::vec3 nearBox{-2.2f, 0.6f, 2}, farBox{2.5f, 0.6f, -70};
  for (const glm::vec3& p : {nearBox, farBox}) {
    auto& box = world->CreateObject("Crate");
    box.GetTransform().SetPosition(p);
    box.GetTransform().SetLocalScale(glm::vec3(1.2f));
    box.AddComponent<MeshRenderer>(shapes::Unit(shapes::Primitive::Box), crate);
  }

  auto skin = Material::Create("Enemy", ShaderKind::ToonLit, {0.9f, 0.3f, 0.35f, 1});
  auto enemy = std::make_shared<Model>();
  enemy->Add(shapes::Unit(shapes::Primitive::Capsule), skin, {0, 0, 0}, {0.7f, 0.5f, 0.7f})
      .Add(shapes::Unit(shapes::Primitive::Sphere), skin, {0, 0.8f, 0}, glm::vec3(0.55f))
      .Add(shapes::Unit(shapes::Primitive::Cone), Material::Create("Hat", ShaderKind::ToonLit, {0.25f, 0.3f, 0.8f, 1}),
           {0, 1.2f, 0}, {0.5f, 0.4f, 0.5f});
  const glm::vec3 enemyAt{1.0f, 0.55f, 1.5f};
  auto& body = world->CreateObject("Enemy");
  body.GetTransform().SetPosition(enemyAt);
  body.AddComponent<MeshRenderer>(enemy).blobShadowRadius = 0.7f;

  auto& bar = world->CreateObject("HealthBar");
  bar.GetTransform().SetPosition(enemyAt + glm::vec3(0, 1.7f, 0));
  auto& fill = bar.AddComponent<SpriteRenderer>();
  fill.size = {0.9f, 0.12f};
  fill.color = {0.3f, 0.95f, 0.35f, 1};
  fill.faceCamera = true;

  auto& sparks = world->CreateObject("Sparks").AddComponent<ParticleSystem>();
  sparks.GetTransform().SetPosition({-1.0f, 1.4f, 0.5f});
  sparks.coneAngle = 180.0f;
  sparks.bursts = {{0.0f, 40}};
  sparks.startColor = {1.0f, 0.8f, 0.3f, 1};
  sparks.Play();
  for (int i = 0; i < 6; ++i) world->Frame(kFrame);

  const Image shot = Capture("scene");
  const glm::vec3 fog = render->Environment().fogColor;
  const Rgba8 nearPixel = AtScreen(shot, camera->WorldToScreenPoint(nearBox + glm::vec3(0, 0.6f, 0)));
  const Rgba8 farPixel = AtScreen(shot, camera->WorldToScreenPoint(farBox + glm::vec3(0, 0.6f, 0)));
  EXPECT_LT(Distance(farPixel, fog), Distance(nearPixel, fog) / 2) << "the far crate is mostly fog";

  const Rgba8 shadow = AtScreen(shot, camera->WorldToScreenPoint({enemyAt.x, 0, enemyAt.z + 0.45f}));
  const Rgba8 floorBeside = AtScreen(shot, camera->WorldToScreenPoint({enemyAt.x + 1.6f, 0, enemyAt.z + 0.45f}));
  EXPECT_LT(shadow.r + shadow.g + shadow.b, floorBeside.r + floorBeside.g + floorBeside.b - 30);

  const Rgba8 barPixel = AtScreen(shot, camera->WorldToScreenPoint(bar.GetTransform().Position()));
  EXPECT_TRUE(Dominant(barPixel, 1));
}

}  // namespace
}  // namespace rs
