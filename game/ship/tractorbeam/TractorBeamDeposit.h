// A point in space the tractor beam can eject the blocking item onto, and fetch it from again. An
// occupied deposit stands in for its occupant when the ship aligns with it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/Event.h"
#include "game/ship/tractorbeam/ITractorBeamAlignmentTarget.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace engine {
class Transform;
}

class TractorBeamDeposit : public ITractorBeamAlignmentTarget {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    // Callers get null here and have to cope with it.
    engine::Component* GetSoftCollider() const override { return nullptr; }
    void SetAligned(bool isAligned, TractorBeam* tb) override;
    bool IsEngaged() const override { return m_isEngaged; }
    void SetEngaged(bool engaged) { m_isEngaged = engaged; }
    engine::Transform* GetReparentTransform() const;

    void SetDepositedItem(TractorBeamGrabbableObject* item);
    // Without a target grabbable the deposit is available for nothing, since IsAvailableForDeposit
    // needs one to compare with.
    bool RequiresDeposit() const { return m_targetGrabbable.Get() != nullptr; }
    bool IsOccupiedByTargetGrabbable() const;
    bool IsAvailableForDeposit(const TractorBeamGrabbableObject* withItem) const;
    void SetTargetGrabbable(TractorBeamGrabbableObject* target) { m_targetGrabbable = target; }
    TractorBeamGrabbableObject* GetOccupiedBy() const { return m_occupiedBy.Get(); }
    engine::Transform* GetParkingNode() const { return m_parkingNodeOptional.Get(); }
    void SetExtractable(bool extractable) { m_isExtractable = extractable; }
    bool IsExtractable() const { return m_isExtractable; }

    engine::Handle<TractorBeamGrabbableObject> m_initialOccupant;
    engine::Handle<engine::Transform> m_parkingNodeOptional;
    bool m_isExtractable = true;
    bool m_isLocked = false;
    bool m_isEngaged = false;
    // Compared by identity. SetDepositedItem does not check it, so another object can occupy the
    // deposit; IsOccupiedByTargetGrabbable tells the two cases apart.
    engine::Handle<TractorBeamGrabbableObject> m_targetGrabbable;
    // Not among the visited fields: it starts empty, and Start fills it from m_initialOccupant.
    engine::Handle<TractorBeamGrabbableObject> m_occupiedBy;

private:
    void OnOccupantGrabbed();
    void StopListening();
    // Zero means not subscribed. Otherwise the id belongs to the grab event of the object in
    // m_occupiedBy, so the two have to change together.
    engine::SubscriptionId m_grabSubscription = 0;
};
