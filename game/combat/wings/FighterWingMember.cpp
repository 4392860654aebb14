/*
 * Keeps a member and its wing in step: the member holds a shared pointer to the wing, the wing
 * holds a handle back, and AddToWing and RemoveFromWing change both sides together.
 */
#include "game/combat/wings/FighterWingMember.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"

VX_REGISTER_COMPONENT(FighterWingMember);

void FighterWingMember::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_ship", m_ship); }

void FighterWingMember::AddToWing(const std::shared_ptr<FighterWing>& wing) {
    // Joining the same wing again moves the member to the back: in a wing of A, B, adding A again
    // gives B, A, and B leads.
    RemoveFromWing();
    m_fighterWing = wing;
    if (m_fighterWing) m_fighterWing->Add(this);
}

FighterWing& FighterWingMember::GetFighterWing() {
    if (!m_fighterWing) {
        engine::Log::Error("Creating default wing - none was assigned when spawned.");
        AddToWing(std::make_shared<FighterWing>());
    }
    return *m_fighterWing;
}

engine::GameObject& FighterWingMember::GetShip() const {
    engine::GameObject* ship = m_ship.Get();
    return ship ? *ship : GetGameObject();
}

void FighterWingMember::RemoveFromWing() {
    if (!m_fighterWing) return;
    m_fighterWing->Remove(this);
    m_fighterWing.reset();
}

void FighterWingMember::SetStateIfLeader(FighterWing::WingFormationState state) {
    // A ship without a wing gets one here and leads it, so its request takes effect.
    FighterWing& wing = GetFighterWing();
    if (wing.GetLeadMember() == this) wing.SetWingFormationState(state);
}

float FighterWingMember::GetVelocity() const {
    const TargetIdentifier* record = GetShip().GetComponent<TargetIdentifier>();
    return record ? record->GetVelocity().Magnitude() : 0.0f;
}
