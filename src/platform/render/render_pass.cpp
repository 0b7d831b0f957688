/*
 * Turns the registered renderers into the flat arrays one camera's pass is drawn from. Build
 * empties the pass, collects meshes into scratch lists, culls and orders them, then writes batches
 * that hold only index ranges into shared instance and vertex arrays. Sprites, particles and blob
 * shadows become world-space quads whose corners are worked out here, so a backend needs no
 * billboard logic. The scratch lists are members reused by the next Build, so one builder serves
 * one camera at a time. Mesh collection also gathers the shadows, and has to run before they are
 * emitted.
 */
#include "platform/render/render_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/drawn_pose.h"
#include "platform/core/scene_object.h"
#include "platform/render/frustum.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_environment.h"
#include "platform/render/render_registry.h"
#include "platform/render/sprite_renderer.h"

namespace rs {

namespace {

// A layer is a bit number in the mask: layer 3 is seen when bit value 8 is set. Layers outside 0
// to 31 are seen by no camera, and testing the range first keeps the shift defined.
bool Visible(const Component& c, uint32_t cullingMask) {
  const int layer = c.Object().Layer();
  return layer >= 0 && layer < 32 && (cullingMask & (1u << layer)) != 0;
}

// Clamping first keeps bright or negative colours from wrapping round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Red takes the lowest byte and alpha the highest, so opaque red {1, 0, 0, 1} packs to 0xFF0000FF.
uint32_t PackColor(const glm::vec4& c) {
  return static_cast<uint32_t>(Channel(c.r)) | static_cast<uint32_t>(Channel(c.g)) << 8 |
         static_cast<uint32_t>(Channel(c.b)) << 16 | static_cast<uint32_t>(Channel(c.a)) << 24;
}

// Built on the first call and kept for the whole run. Its address never changes, which lets
// EmitQuads join shadows and particles into batches by comparing image pointers.
const Image& SoftDiscImage() {
  static const Image disc = [] {
    constexpr int kSize = 32;
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Samples at pixel centres, which keeps the disc symmetric: x = 0 gives -0.96875 and x =
        // 31 gives 0.96875.
        const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = std::clamp((1.0f - d) * 1.8f, 0.0f, 1.0f);  // a solid core, a soft edge
        // The smoothstep curve eases the alpha at both ends. It is full up to about 0.44 of the
        // radius and zero from the rim outwards, corners included. Colour stays white even where
        // alpha is zero, so the vertex colour alone sets the tint.
        image.At(x, y) = {255, 255, 255, static_cast<uint8_t>(std::lround(a * a * (3.0f - 2.0f * a) * 255.0f))};
      }
    }
    image.Touch();
    return image;
  }();
  return disc;
}

void PassBuilder::Build(const Camera& camera, const RenderRegistry& registry, const RenderEnvironment& environment,
                        CameraPass& pass) {
  pass.projection = camera.Projection();
  pass.eye = camera.EyePosition();
  pass.target = camera.TargetTexture();
  pass.clear = camera.clearFlags;
  pass.background = camera.backgroundColor;
  pass.instances.clear();
  pass.instanceTints.clear();
  pass.opaque.clear();
  pass.transparent.clear();
  pass.quadVertices.clear();
  pass.quads.clear();

  CollectMeshes(camera, registry, environment, pass);
  CollectQuads(camera, registry);
  // Shadows go out before the other quads so that sprites and particles blend over them. They need
  // no sorting, since they all lie at one height.
  EmitQuads(_shadows, pass, /*sort=*/false);
  EmitQuads(_quads, pass, /*sort=*/true);
}

void PassBuilder::CollectMeshes(const Camera& camera, const RenderRegistry& registry,
                                const RenderEnvironment& environment, CameraPass& pass) {
  _opaque.clear();
  _transparent.clear();
  _shadows.clear();
  const glm::vec3 eye = pass.eye;
  // Projection times view takes world space to clip space, so the frustum tests bounds placed by
  // each item's world matrix.
  const Frustum frustum(pass.projection.projection * pass.projection.view);
  auto add = [&](const Material* material, const Mesh* mesh, const glm::mat4& world, const glm::vec4& tint) {
    if (!material || !mesh) return;
    if (!frustum.MayShow(world, mesh->BoundsMin(), mesh->BoundsMax())) return;
    // Measured to the object's origin, the matrix's translation column, and not to the nearest
    // point of its bounds.
    const float distance = glm::length(glm::vec3(world[3]) - eye);
    (material->IsTransparent() ? _transparent : _opaque).push_back({material, mesh, world, distance, tint});
  };

  for (const MeshRenderer* r : registry.Meshes()) {
    if (!Visible(*r, camera.cullingMask)) continue;
    const glm::mat4 world = DrawnLocalToWorld(r->GetTransform());
    if (r->model) {
      for (const ModelPart& part : r->model->parts) {
        // A material set on the renderer replaces that of every part; otherwise each part keeps
        // its own.
        const Material* material = r->sharedMaterial ? r->sharedMaterial.get() : part.material.get();
        add(material, part.mesh.get(), world * part.local, r->tint);
      }
    } else {
      add(r->sharedMaterial.get(), r->mesh.get(), world, r->tint);
    }
    // Added whether or not the mesh passed the frustum test, because a shadow on the ground can be
    // in view while its caster is not.
    if (r->blobShadowRadius > 0.0f) AddBlobShadow(world, r->blobShadowRadius, environment);
  }
  EmitOpaque(pass);
  EmitTransparent(pass);
}

void PassBuilder::AddBlobShadow(const glm::mat4& world, float radius, const RenderEnvironment& environment) {
  const glm::vec3 p(world[3]);
  const float height = p.y - environment.shadowPlaneY;
  // The shadow fades out over six radii of height: with radius 0.5 it is at half strength 1.5
  // above the plane and gone at 3. Below the plane the clamp gives full strength, so the next line
  // needs its own test to drop objects sunk deeper than one radius. The caller guarantees a
  // positive radius, so the division is defined.
  const float fade = std::clamp(1.0f - height / (radius * 6.0f), 0.0f, 1.0f);
  if (fade <= 0.0f || height < -radius) return;
  // Raised slightly so that the quad does not share its depth with a floor lying on the plane.
  const float y = environment.shadowPlaneY + 0.02f;
  const float s = radius;
  const uint32_t rgba = PackColor({0.05f, 0.05f, 0.12f, environment.blobShadowAlpha * fade});
  QuadItem q{0, 0.0f, &SoftDiscImage(), {}};
  q.v[0] = {{p.x - s, y, p.z + s}, {0, 1}, rgba};
  q.v[1] = {{p.x + s, y, p.z + s}, {1, 1}, rgba};
  q.v[2] = {{p.x + s, y, p.z - s}, {1, 0}, rgba};
  q.v[3] = {{p.x - s, y, p.z - s}, {0, 0}, rgba};
  _shadows.push_back(q);
}

// Sorts twice: items into groups, then whole groups by their nearest item. With group A at
// distances 2 and 9 and group B at 1, the instances are stored A, A, B, but B's batch is drawn
// first.
void PassBuilder::EmitOpaque(CameraPass& pass) {
  _opaqueOrder.clear();
  for (size_t i = 0; i < _opaque.size(); ++i)
    _opaqueOrder.push_back({_opaque[i].material, _opaque[i].mesh->Id(), _opaque[i].distance, static_cast<uint32_t>(i)});
  // Pointer order only serves to bring equal materials together. The item index settles remaining
  // ties, since std::sort does not keep the order of equal elements.
  std::sort(_opaqueOrder.begin(), _opaqueOrder.end(), [](const OpaqueKey& a, const OpaqueKey& b) {
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.item < b.item;
  });
  _opaqueBatches.clear();
  for (const OpaqueKey& key : _opaqueOrder) {
    const MeshItem& item = _opaque[key.item];
    const MeshBatch* last = _opaqueBatches.empty() ? nullptr : &_opaqueBatches.back().batch;
    // The first item of a group is its nearest, thanks to the sort, so its distance stands for the
    // batch. The batch starts at the current end of the instance array, and its items follow
    // without gaps.
    if (!last || last->material != item.material || last->mesh != item.mesh)
      _opaqueBatches.push_back({item.distance,
                                static_cast<uint32_t>(_opaqueBatches.size()),
                                {item.mesh, item.material, static_cast<uint32_t>(pass.instances.size()), 0}});
    pass.instances.push_back(item.world);
    pass.instanceTints.push_back(item.tint);
    ++_opaqueBatches.back().batch.instanceCount;
  }
  // Only the batches move; their instances stay put, so each firstInstance remains valid.
  std::sort(_opaqueBatches.begin(), _opaqueBatches.end(), [](const NearBatch& a, const NearBatch& b) {
    return a.nearest != b.nearest ? a.nearest < b.nearest : a.order < b.order;
  });
  for (const NearBatch& near : _opaqueBatches) pass.opaque.push_back(near.batch);
}

// Each item gets a batch of its own, even beside one with the same mesh, so the far-to-near order
// needed for blending is kept. Instances are appended behind the opaque ones in the same arrays.
void PassBuilder::EmitTransparent(CameraPass& pass) {
  std::sort(_transparent.begin(), _transparent.end(),
            [](const MeshItem& a, const MeshItem& b) { return a.distance > b.distance; });
  for (const MeshItem& item : _transparent) {
    pass.transparent.push_back({item.mesh, item.material, static_cast<uint32_t>(pass.instances.size()), 1});
    pass.instances.push_back(item.world);
    pass.instanceTints.push_back(item.tint);
  }
}

void PassBuilder::CollectQuads(const Camera& camera, const RenderRegistry& registry) {
  _quads.clear();
  const glm::quat eyeRotation = camera.EyeRotation();
  const glm::vec3 camRight = eyeRotation * glm::vec3(1, 0, 0);
  const glm::vec3 camUp = eyeRotation * glm::vec3(0, 1, 0);
  const glm::vec3 eye = camera.EyePosition();

  for (const SpriteRenderer* s : registry.Sprites()) {
    if (!Visible(*s, camera.cullingMask)) continue;
    const Transform& t = s->GetTransform();
    const glm::mat4 m = DrawnLocalToWorld(t);
    const glm::vec3 origin(m[3]);
    glm::vec3 right, up;
    // A camera-facing sprite takes the camera's axes and keeps only its object's scale. Otherwise
    // the matrix's first two columns supply rotation and scale together.
    if (s->faceCamera) {
      const glm::vec3 scale = t.LossyScale();
      right = camRight * scale.x;
      up = camUp * scale.y;
    } else {
      right = glm::vec3(m[0]);
      up = glm::vec3(m[1]);
    }
    // A negative width swaps left and right, which mirrors the picture.
    const float x0 = -s->pivot.x * s->size.x, x1 = x0 + s->size.x;
    // The pivot is a fraction of the size and lands on the object's origin: height 2 with pivot
    // 0.5 spans -1 to 1, with pivot 0 it spans 0 to 2.
    const float y0 = -s->pivot.y * s->size.y, y1 = y0 + s->size.y;
    const glm::vec4& uv = s->uvRect;
    const uint32_t rgba = PackColor(s->color);
    QuadItem q{s->sortingOrder, glm::length(origin - eye), s->sprite.get(), {}};
    // The lower corners take the larger v, because image rows run from the top down.
    q.v[0] = {origin + right * x0 + up * y0, {uv.x, uv.y + uv.w}, rgba};
    q.v[1] = {origin + right * x1 + up * y0, {uv.x + uv.z, uv.y + uv.w}, rgba};
    q.v[2] = {origin + right * x1 + up * y1, {uv.x + uv.z, uv.y}, rgba};
    q.v[3] = {origin + right * x0 + up * y1, {uv.x, uv.y}, rgba};
    _quads.push_back(q);
  }

  for (const ParticleSystem* ps : registry.Particles()) {
    if (!Visible(*ps, camera.cullingMask)) continue;
    const bool local = ps->simulationSpace == SimulationSpace::Local;
    const glm::mat4 drawn = local ? DrawnLocalToWorld(ps->GetTransform()) : glm::mat4(1.0f);
    for (const Particle& p : ps->Particles()) {
      // Local particles follow the object's drawn pose, with w = 1 so that its translation
      // applies; world particles are already in place.
      const glm::vec3 centre = local ? glm::vec3(drawn * glm::vec4(p.position, 1.0f)) : p.position;
      const float h = ps->CurrentSize(p) * 0.5f;
      const uint32_t rgba = PackColor(ps->CurrentColor(p));
      const glm::vec3 r = camRight * h, u = camUp * h;
      // Order 0 mixes particles with sprites of sorting order 0 by distance; sprites of lower
      // order are drawn before them and those of higher order after.
      QuadItem q{0, glm::length(centre - eye), &SoftDiscImage(), {}};
      q.v[0] = {centre - r - u, {0, 1}, rgba};
      q.v[1] = {centre + r - u, {1, 1}, rgba};
      q.v[2] = {centre + r + u, {1, 0}, rgba};
      q.v[3] = {centre - r + u, {0, 0}, rgba};
      _quads.push_back(q);
    }
  }
}

void PassBuilder::EmitQuads(std::vector<QuadItem>& items, CameraPass& pass, bool sort) {
  if (sort)
    std::stable_sort(items.begin(), items.end(), [](const QuadItem& a, const QuadItem& b) {
      // Order outranks distance: quads of order 0 at 5 and 9 and one of order 1 at 20 come out as
      // 9, 5, 20. Full ties stay as collected.
      if (a.order != b.order) return a.order < b.order;
      return a.distance > b.distance;
    });
  for (const QuadItem& q : items) {
    // Only neighbours with the same image share a batch, as joining others would break the
    // blending order: disc, sprite, disc makes three batches. The first particles may extend the
    // last shadow batch.
    if (pass.quads.empty() || pass.quads.back().image != q.image)
      pass.quads.push_back({q.image, static_cast<uint32_t>(pass.quadVertices.size() / 4), 0});
    pass.quadVertices.insert(pass.quadVertices.end(), std::begin(q.v), std::end(q.v));
    ++pass.quads.back().quadCount;
  }
}

}  // namespace rs
