// The status overlay over a system or usable item: hidden, showing that attention is needed
// (repair or power), or showing a radial progress bar that empties as a repair advances. The three
// looks are switched each frame through caching wrappers, so only real changes reach the scene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/UpdateList.h"

class RadialFillSprite;
class SetActiveWrapper;

class ShipSystemOverlayWithProgress : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    // A change of enable returns the overlay to its normal look.
    void SetEnabled(bool enabled);
    // p of 0..1 done; the bar shows what is left.
    void SetProgress(float p);
    void SetNotProgressing();

    bool IsOverlayEnabled() const { return m_isEnabled; }
    bool IsNormal() const { return m_isNormal; }

    engine::Handle<SetActiveWrapper> m_enabledHierarchy;
    engine::Handle<SetActiveWrapper> m_normalHierarchy;
    engine::Handle<SetActiveWrapper> m_isBeingRepairedHierarchy;
    engine::Handle<RadialFillSprite> m_progressBar;
    bool m_showAlert = true;
    bool m_isEnabled = false;
    bool m_isNormal = true;
};
