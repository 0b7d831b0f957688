#include "platform/render/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace rs::shapes {

namespace {

constexpr float kPi = 3.14159265358979f;

// One point of a profile revolved around the y axis: distance from the axis, height, and the
// outward normal in the (r, y) plane.
struct ProfilePoint {
  float r, y, nr, ny;
};

class Builder {
 public:
  void Quad(const glm::vec3& centre, const glm::vec3& normal, const glm::vec3& u, const glm::vec3& v) {
    const uint32_t base = Base();
    for (auto [su, sv] : std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}})
      _vertices.push_back({centre + u * su + v * sv, normal});
    Triangle(base, base + 1, base + 2);
    Triangle(base, base + 2, base + 3);
  }

  // Profile from top to bottom; the surface faces away from the axis.
  void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
    const uint32_t base = Base();
    const uint32_t columns = static_cast<uint32_t>(segments) + 1;
    for (const auto& p : profile) {
      for (int j = 0; j <= segments; ++j) {
        const float a = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
        const float s = std::sin(a), c = std::cos(a);
        _vertices.push_back({{p.r * s, p.y, p.r * c}, glm::normalize(glm::vec3(p.nr * s, p.ny, p.nr * c))});
      }
    }
    for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
      for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
        const uint32_t a = base + i * columns + j, b = a + columns, c = b + 1, d = a + 1;
        // Rings of zero radius (poles) would make degenerate triangles.
        if (profile[i].r > 0.0f) Triangle(a, b, d);
        if (profile[i + 1].r > 0.0f) Triangle(d, b, c);
      }
    }
  }

  // A flat disc at height y facing +y (up) or -y.
  void Disc(float radius, float y, bool up, int segments) {
    const uint32_t centre = Base();
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    _vertices.push_back({{0.0f, y, 0.0f}, normal});
    for (int j = 0; j <= segments; ++j) {
      const float a = 2.0f * kPi * static_cast<float>(j) / static_cast<float>(segments);
      _vertices.push_back({{radius * std::sin(a), y, radius * std::cos(a)}, normal});
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
      if (up)
        Triangle(centre, centre + 1 + j, centre + 2 + j);
      else
        Triangle(centre, centre + 2 + j, centre + 1 + j);
    }
  }

  MeshPtr Build() { return std::make_shared<const Mesh>(std::move(_vertices), std::move(_indices)); }

 private:
  uint32_t Base() const { return static_cast<uint32_t>(_vertices.size()); }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) { _indices.insert(_indices.end(), {a, b, c}); }

  std::vector<MeshVertex> _vertices;
  std::vector<uint32_t> _indices;
};

// A quarter circle of the given radius centred at height `centreY`, from the pole down to the
// equator (top) or from the equator down to the pole (bottom).
void AddCap(std::vector<ProfilePoint>& profile, float radius, float centreY, bool top, int rings) {
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rings);
    const float angle = top ? t * kPi / 2.0f : kPi / 2.0f + t * kPi / 2.0f;  // from +y down
    const float nr = std::sin(angle), ny = std::cos(angle);
    profile.push_back({radius * nr, centreY + radius * ny, nr, ny});
  }
}

}  // namespace

MeshPtr Box(const glm::vec3& size) {
  Builder b;
  const glm::vec3 h = size * 0.5f;
  const std::array<glm::vec3, 6> normals{{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
  for (const auto& n : normals) {
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    b.Quad(n * h, n, u * h, v * h);
  }
  return b.Build();
}

MeshPtr Sphere(float radius, int segments, int rings) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= rings; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(rings);
    const float nr = std::sin(angle), ny = std::cos(angle);
    profile.push_back({radius * nr, radius * ny, nr, ny});
  }
  profile.front().r = profile.back().r = 0.0f;
  Builder b;
  b.Lathe(profile, segments);
  return b.Build();
}

MeshPtr Capsule(float radius, float height, int segments, int capRings) {
  const float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<ProfilePoint> profile;
  AddCap(profile, radius, half, /*top=*/true, capRings);
  AddCap(profile, radius, -half, /*top=*/false, capRings);
  profile.front().r = profile.back().r = 0.0f;
  Builder b;
  b.Lathe(profile, segments);
  return b.Build();
}

MeshPtr Cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  Builder b;
  b.Lathe({{radius, h, 1.0f, 0.0f}, {radius, -h, 1.0f, 0.0f}}, segments);
  b.Disc(radius, h, /*up=*/true, segments);
  b.Disc(radius, -h, /*up=*/false, segments);
  return b.Build();
}

MeshPtr Cone(float radius, float height, int segments) {
  const float h = height * 0.5f;
  // The side's normal leans up by the slope of the surface.
  const glm::vec2 n = glm::normalize(glm::vec2(height, radius));
  Builder b;
  b.Lathe({{0.0f, h, n.x, n.y}, {radius, -h, n.x, n.y}}, segments);
  b.Disc(radius, -h, /*up=*/false, segments);
  return b.Build();
}

MeshPtr Plane(float width, float depth) {
  Builder b;
  b.Quad(glm::vec3(0.0f), {0, 1, 0}, {width * 0.5f, 0, 0}, {0, 0, -depth * 0.5f});
  return b.Build();
}

const MeshPtr& Unit(Primitive primitive) {
  static const std::array<MeshPtr, 6> meshes{Box(), Sphere(), Capsule(), Cylinder(), Cone(), Plane()};
  return meshes[static_cast<size_t>(primitive)];
}

}  // namespace rs::shapes
