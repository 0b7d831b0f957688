#pragma once
// The game's haptic feedback: one global switch (the player's setting) and the medium-impact
// pattern played on shots, coin arrivals and upgrade-screen steps. ImpactCount() counts the
// impacts that were played: with the switch on, whether or not a device could rumble (the
// debug panel shows it, so a desktop run proves the game asked); with the switch off nothing
// is played and nothing is counted.
#include "platform/core/world_system.h"
#include "platform/haptics/rumble_device.h"

#include <cstdint>
#include <memory>

namespace rs {

class Haptics : public WorldSystem {
 public:
  // The medium impact: a short, firm knock.
  static constexpr float kMediumStrength = 0.5f;
  static constexpr uint32_t kMediumMilliseconds = 40;

  // Without a device the impacts are counted only (headless runs, desktops without rumble).
  explicit Haptics(std::unique_ptr<RumbleDevice> device = nullptr) : _device(std::move(device)) {}

  void SetHapticsEnabled(bool enabled) { _enabled = enabled; }
  bool HapticsEnabled() const { return _enabled; }

  void MediumImpact();
  uint64_t ImpactCount() const { return _impacts; }
  bool HasDevice() const { return _device != nullptr; }

 private:
  std::unique_ptr<RumbleDevice> _device;
  bool _enabled = true;
  uint64_t _impacts = 0;
};

}  // namespace rs
