#include "game/frontend/camera/CameraLayerSettingsHolder.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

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

VX_REGISTER_COMPONENT(CameraLayerSettingsHolder);

void CameraLayerSettingsHolder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_layerSettings", m_layerSettings);
    engine::Field(v, "m_changeOn", m_changeOn);
    engine::Field(v, "m_showUIOverlays", m_showUIOverlays);
    engine::Field(v, "m_showOutlines", m_showOutlines);
    engine::Field(v, "m_getShadowSettings", m_getShadowSettings);
}
