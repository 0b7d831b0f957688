#pragma once
// The cameras and renderers that are active and enabled, kept by the render system. Components
// add themselves on enable and remove themselves on disable (destruction disables first), so
// the lists never hold a dead object.
#include <algorithm>
#include <vector>

namespace rs {

class Camera;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;

class RenderRegistry {
 public:
  void Add(Camera* c) { _cameras.push_back(c); }
  void Add(MeshRenderer* r) { _meshes.push_back(r); }
  void Add(SpriteRenderer* r) { _sprites.push_back(r); }
  void Add(ParticleSystem* p) { _particles.push_back(p); }
  void Remove(Camera* c) { Erase(_cameras, c); }
  void Remove(MeshRenderer* r) { Erase(_meshes, r); }
  void Remove(SpriteRenderer* r) { Erase(_sprites, r); }
  void Remove(ParticleSystem* p) { Erase(_particles, p); }

  // In the order they were enabled.
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const std::vector<MeshRenderer*>& Meshes() const { return _meshes; }
  const std::vector<SpriteRenderer*>& Sprites() const { return _sprites; }
  const std::vector<ParticleSystem*>& Particles() const { return _particles; }

 private:
  template <typename T>
  static void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }

  std::vector<Camera*> _cameras;
  std::vector<MeshRenderer*> _meshes;
  std::vector<SpriteRenderer*> _sprites;
  std::vector<ParticleSystem*> _particles;
};

}  // namespace rs
