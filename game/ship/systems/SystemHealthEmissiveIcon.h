// A status light on a ship system: its own copy of its renderer's material, coloured standard,
// damaged or destroyed by the system's health and, for lights that need power, dimmed to the
// damaged colour while the system has none. Colours are written only when the look changes.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class SystemHealthEmissiveIcon : public engine::Component {
public:
    enum class CurrentSetting : int32_t { Unset = 0, Standard = 1, Damaged = 2, Destroyed = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetColorStandard();
    void SetColorDamaged();
    void SetColorDestroyed();
    // Only the standard setting follows power; damaged and destroyed keep their colour.
    void SetHasPower(bool hasPower);

    CurrentSetting GetCurrentSetting() const { return m_currentSetting; }
    // The light's own material (made on first use).
    engine::Material* GetLightMaterial();

    engine::Handle<engine::Renderer> m_renderer;
    engine::Color m_colorStandard{1, 1, 1, 1};
    engine::Color m_colorDamaged{1, 0.5f, 0, 1};
    engine::Color m_colorDestroyed{1, 0, 0, 1};
    bool m_usePower = false;
    CurrentSetting m_currentSetting = CurrentSetting::Unset;
    bool m_hasPower = true;

private:
    void ShowColor(const engine::Color& color);
};
