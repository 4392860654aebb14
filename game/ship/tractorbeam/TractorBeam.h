// The cargo-bay tractor beam: pulls a floating object along the beam through the cargo-bay door to
// a resting point inside, and pushes the large object in the bay back out into space or onto a
// deposit. Each operation is a chain of actions on the beam's own runner, each queueing the next;
// the actions move the object's root themselves. One large object (the blocking item) fits in the
// bay; small ones take the next of a ring of smaller resting points.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class InstructionRunner;
class SimpleBeamDisplay;
class ShipExternalDoor;
class ShipOpenableDoor;
class ShipRoomArea;
class TractorBeamDeposit;
class TractorBeamGrabbableObject;

class TractorBeam : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    // The finish report: raised the frame after the runner goes idle, unless cancelled first.
    void Update() override;

    bool IsTractorBeamActive() const;
    bool CanGrab() const;
    bool CanEjectOrDeposit() const;
    bool CanEject() const;
    bool IsUnejectable() const;
    bool WillDeposit() const;

    void GrabObject();
    void EjectObject();
    // Ends what can be ended; the parts that cannot run out, and no finish event follows.
    void Cancel();

    void SetDepositTarget(TractorBeamDeposit* deposit);
    TractorBeamDeposit* GetDepositTarget() const;
    TractorBeamGrabbableObject* GetTarget() const;
    void SetTarget(TractorBeamGrabbableObject* target);
    void SetNoLongerTarget(TractorBeamGrabbableObject* target);
    TractorBeamGrabbableObject* GetBlockingItem() const;
    void SetBlockingItem(TractorBeamGrabbableObject* item);
    bool HasBlockingItem() const;
    bool IsRunning() const { return m_isRunning; }
    void SetIsAligning(bool aligning) { m_isAligning = aligning; }
    bool IsAligning() const { return m_isAligning; }
    int GetSmallTransformIndex() const { return m_smallTransformIndex; }

    engine::Transform* GetTargetExternalTransform() const;
    engine::Transform* GetMainObjectTransform() const;
    engine::Transform* GetTargetTransform(bool isBlocking) const;
    ShipOpenableDoor* GetInternalDoor() const;
    ShipExternalDoor* GetExternalDoor() const;
    engine::Transform* GetShipHierarchyTransform() const;
    engine::Transform* GetEjectPosition() const;
    ShipRoomArea* GetCargoBayRoom() const;
    engine::GameObject* GetVoice() const;
    InstructionRunner* GetInstructionRunner() const;

    engine::Vector3 GetTractorBeamWorldSpace() const;
    void SetTractorBeamWorldSpace(const engine::Vector3& world);
    void ResetTractorBeamPosition() { m_tractorBeamLocalPosition = engine::Vector3{}; }
    void ShowBeam();
    void HideBeam();
    // The beam visual is drawn from the beam's origin (its own transform) to the tip while shown.
    bool IsBeamShown() const { return m_beamShown; }
    void Post(const char* event) const;

    engine::Handle<engine::Transform> m_pullTowardsMainTransform;
    engine::Handle<engine::Transform> m_pullTowardsFinalTransform;
    std::vector<engine::Handle<engine::Transform>> m_pullTowardsSmallTransforms;
    engine::Handle<ShipOpenableDoor> m_internalDoor;
    engine::Handle<ShipExternalDoor> m_cargoBayDoor;
    engine::Handle<engine::Transform> m_shipHierarchyTransform;
    engine::Handle<engine::Transform> m_ejectPos;
    engine::Handle<SimpleBeamDisplay> m_tractorBeamDisplay;
    engine::Handle<ShipRoomArea> m_cargoBayRoom;
    // The object its sounds are posted on; the beam itself when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<TractorBeamGrabbableObject> m_toGrab;
    engine::Handle<TractorBeamGrabbableObject> m_blockingItem;
    int m_smallTransformIndex = 0;
    engine::Vector3 m_tractorBeamLocalPosition;
    engine::Handle<TractorBeamDeposit> m_depositTarget;
    bool m_isRunning = false;
    bool m_isAligning = false;
    engine::Event<> OnTractorBeamFinish;

private:
    bool m_beamShown = false;
};
