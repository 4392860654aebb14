// A carryable gizmo's glow: one colour while it lies loose or is carried, another once it sits in
// a rack, written through its flash manager's block so flashes still add on top.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

class CarryableItemCarrier;
class CarryableItem;
class FlashManager;

class AwayTeamGizmoLighting : public engine::Component {
public:
    static constexpr const char* c_emissionProperty = "_EmissionColorPRD";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    engine::Color m_looseColor{0.2f, 0.6f, 1.0f, 1.0f};
    engine::Color m_attachedColor{0.2f, 1.0f, 0.3f, 1.0f};
    engine::Handle<FlashManager> m_flashManager;
    engine::Handle<CarryableItem> m_carryableItem;

private:
    void OnPickedUp(CarryableItemCarrier* carrier);
    void OnPlacedOnRack();
    void SetColor(const engine::Color& colour);

    engine::Handle<CarryableItem> m_subscribedTo;
};
