// What the real camera shows while this virtual camera is live: the layers it draws, whether the
// in-world interface overlays and outlines show, and the shadow quality; applied at once or only
// when the rig has finished blending into it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

class LayerSettings;

class CameraLayerSettingsHolder : public engine::Component {
public:
    enum class ChangeOn : int32_t { Instant = 0, BlendFinish = 1 };
    enum class ShadowSettings : int32_t {
        Default = 0,
        OverheadInternal = 1,
        InternalCCTV = 2,
        ExternalClose = 3,
        ExternalFar = 4,
        BattlestationExternal = 5,
        BattlestationInternal = 6
    };

    void VisitFields(engine::FieldVisitor& v) override;

    ChangeOn GetChangeOnSetting() const { return m_changeOn; }
    const LayerSettings* GetLayerSettings() const { return m_layerSettings; }
    // The mask the real camera draws: every layer when no settings are given.
    int32_t GetLayerMask() const;
    bool GetShowUIOverlays() const { return m_showUIOverlays; }
    bool GetShowOutlines() const { return m_showOutlines; }
    ShadowSettings GetShadowSettings() const { return m_getShadowSettings; }

    const LayerSettings* m_layerSettings = nullptr;
    ChangeOn m_changeOn = ChangeOn::Instant;
    bool m_showUIOverlays = false;
    bool m_showOutlines = true;
    ShadowSettings m_getShadowSettings = ShadowSettings::Default;
};

// Content names the two choices by name (the copier's shadow tables too).
namespace engine {
template <>
struct EnumNames<CameraLayerSettingsHolder::ChangeOn> {
    static constexpr std::array<const char*, 2> names{"Instant", "BlendFinish"};
};
template <>
struct EnumNames<CameraLayerSettingsHolder::ShadowSettings> {
    static constexpr std::array<const char*, 7> names{
        "Default",     "OverheadInternal",      "InternalCCTV",         "ExternalClose",
        "ExternalFar", "BattlestationExternal", "BattlestationInternal"};
};
}  // namespace engine
