// Layers by name. An object sits on one of 32 layers; masks are bit sets of layers. The names
// are design data ("settings/layers.json", a LayerSettings asset) read from the current
// runtime's content; without that file only the engine's own layers are named: "Default" (0),
// "TransparentFX" (1) and "Ignore Raycast" (2).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace engine {

class LayerSettings final : public Asset {
public:
    struct Entry {
        int32_t m_index = 0;
        std::string m_name;
        void VisitFields(FieldVisitor& v);
    };

    void VisitFields(FieldVisitor& v) override;
    // Checks the table (indices 0..31, no index or name twice) and builds the lookup; bad entries
    // are logged and left out.
    void OnLoaded() override;

    // -1 when no layer has the name.
    int Find(std::string_view name) const;
    const std::string& GetName(int layer) const;

    std::vector<Entry> m_layers;

private:
    std::array<std::string, 32> m_names;
};

class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int32_t kEverything = -1;
    static constexpr int32_t kNothing = 0;
    // What ray casts see unless told otherwise: every layer but the one that ignores them.
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr const char* kSettingsPath = "settings/layers.json";

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has are left out.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr bool Contains(int32_t mask, int layer) {
        return layer >= 0 && layer < kLayerCount && (static_cast<uint32_t>(mask) >> layer) & 1u;
    }
    static constexpr int32_t FromLayer(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int32_t>(1u << layer) : 0;
    }
};

}  // namespace engine
