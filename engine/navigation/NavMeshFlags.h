// How our areas map onto Recast area ids and Detour areas and flags (internal to navigation).
// Recast: 0 is "not walkable", so area a is a+1, and a+1+16 inside a cut volume (a region of its
// own). Detour: area a+1, flag bit a; bit 15 marks polygons closed by an obstacle.
#pragma once

#include <cstdint>

namespace engine::NavMeshFlags {

constexpr uint16_t kBlocked = 0x8000;
constexpr uint16_t kAreaBits = 0x7FFF;
constexpr int kCutOffset = 16;

constexpr unsigned char RecastArea(int area, bool cut) {
    return static_cast<unsigned char>(area + 1 + (cut ? kCutOffset : 0));
}
constexpr int AreaOfRecast(unsigned char id) { return (id > kCutOffset ? id - kCutOffset : id) - 1; }
constexpr int DetourArea(int area) { return area + 1; }
constexpr uint16_t AreaFlag(int area) { return static_cast<uint16_t>(1u << area); }
constexpr uint16_t IncludeFlags(int32_t areaMask) { return static_cast<uint16_t>(areaMask) & kAreaBits; }

}  // namespace engine::NavMeshFlags
