/*
 * Tracks which object sits on a deposit and tells the ship's beam about it as the ship aligns or
 * turns away. While empty, the deposit offers itself as the beam's target; while occupied, it
 * passes alignment on to the occupant. The occupant's own grab event frees the place again, so
 * occupancy and that subscription start and end together.
 */
#include "game/ship/tractorbeam/TractorBeamDeposit.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/tractorbeam/TractorBeam.h"

VX_REGISTER_COMPONENT(TractorBeamDeposit);

void TractorBeamDeposit::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectName", m_objectName);
    engine::Field(v, "m_initialOccupant", m_initialOccupant);
    engine::Field(v, "m_parkingNodeOptional", m_parkingNodeOptional);
    engine::Field(v, "m_isExtractable", m_isExtractable);
    engine::Field(v, "m_isLocked", m_isLocked);
    engine::Field(v, "m_targetGrabbable", m_targetGrabbable);
}

void TractorBeamDeposit::Start() {
    if (m_initialOccupant) SetDepositedItem(m_initialOccupant.Get());
}

void TractorBeamDeposit::OnDestroy() { StopListening(); }

engine::Transform* TractorBeamDeposit::GetReparentTransform() const { return &GetTransform(); }

// An occupied deposit ignores the call, so passing null does not empty it; the occupant's grab
// does that.
void TractorBeamDeposit::SetDepositedItem(TractorBeamGrabbableObject* item) {
    if (m_occupiedBy) return;
    m_occupiedBy = item;
    if (!item) return;
    item->SetGrabbable(false, false);
    // The lambda holds this deposit's pointer, so the id is kept for OnDestroy to unsubscribe
    // with.
    m_grabSubscription = item->OnTractorBeamGrab.Subscribe([this] { OnOccupantGrabbed(); });
}

void TractorBeamDeposit::OnOccupantGrabbed() {
    // Must come before the occupant is cleared: StopListening finds the event through
    // m_occupiedBy, and would otherwise drop the id with the lambda still subscribed.
    StopListening();
    m_occupiedBy = nullptr;
}

void TractorBeamDeposit::StopListening() {
    if (m_grabSubscription != 0) {
        if (TractorBeamGrabbableObject* occupant = m_occupiedBy.Get())
            occupant->OnTractorBeamGrab.Unsubscribe(m_grabSubscription);
        m_grabSubscription = 0;
    }
}

bool TractorBeamDeposit::IsOccupiedByTargetGrabbable() const {
    // The target is tested first because two empty handles would compare equal, making an empty
    // deposit without a target look filled.
    return m_targetGrabbable && m_occupiedBy.Get() == m_targetGrabbable.Get();
}

bool TractorBeamDeposit::IsAvailableForDeposit(const TractorBeamGrabbableObject* withItem) const {
    return !m_occupiedBy && m_targetGrabbable && withItem == m_targetGrabbable.Get();
}

void TractorBeamDeposit::SetAligned(bool isAligned, TractorBeam* tb) {
    if (!tb) return;
    if (TractorBeamGrabbableObject* occupant = m_occupiedBy.Get()) {
        occupant->SetAligned(isAligned, tb);
        // Filled by the beam's last delivery, it must not stay the beam's target once the ship turns
        // away: the next eject would fly into this full deposit, wherever the ship is by then.
        if (!isAligned && tb->GetDepositTarget() == this && !tb->IsTractorBeamActive()) tb->SetDepositTarget(nullptr);
        return;
    }
    // A busy beam keeps the deposit it is delivering to.
    if (tb->IsTractorBeamActive()) return;
    tb->SetDepositTarget(isAligned ? this : nullptr);
}
