// Makes an object in space grabbable by the tractor beam: the root the beam moves and re-parents,
// whether it is large enough to block the cargo bay, and grab and release events for the small
// components beside it (pods, traps).
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/ship/tractorbeam/ITractorBeamAlignmentTarget.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TractorBeamGrabbableObject : public ITractorBeamAlignmentTarget {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

    engine::Component* GetSoftCollider() const override { return m_softCollider.Get(); }
    void SetAligned(bool isAligned, TractorBeam* tb) override;
    bool IsEngaged() const override { return m_isGrabbedByBeam; }

    void SetGrabbable(bool grabbable, bool andRelease);
    void SetGrabbed(engine::Transform* parentingTransform);
    // nullptr puts it back under the current area's hierarchy in space.
    void SetReleased(engine::Transform* newParent, bool isInShip);

    // Starts the mission aboard: not grabbable, released under the beam as its blocking item.
    void PlaceOnShip();
    bool IsGrabbable() const { return m_isGrabbable; }
    bool IsGrabbed() const { return m_isGrabbedByBeam; }
    bool IsBlockingItem() const { return m_isBlockingItem; }
    bool IsOnBoardShip() const { return m_isOnBoardShip; }
    engine::Transform* GetBaseTransform() const;
    bool FocusEjection() const { return m_focusCctvOnEject; }
    void SetUnejectable(bool unejectable) { m_unejectable = unejectable; }
    bool IsUnejectable() const { return m_unejectable; }

    engine::Handle<engine::GameObject> m_hierarchyWhenEnabled;
    engine::Handle<engine::GameObject> m_hierarchyToDisableWhenGrabbed;
    bool m_startGrabbable = true;
    float m_closePosition = 0.0f;
    // Its own transform when none.
    engine::Handle<engine::Transform> m_rootTransform;
    bool m_isBlockingItem = false;
    engine::Handle<engine::Component> m_softCollider;
    bool m_placeOnShipAtStart = false;
    bool m_unejectable = false;
    bool m_focusCctvOnEject = false;
    bool m_destroyIfDisabledOutOfShip = false;
    // The ship's beam, for starting aboard; found through the ship's systems when none.
    engine::Handle<TractorBeam> m_tractorBeam;
    bool m_isGrabbable = false;
    bool m_isGrabbedByBeam = false;
    bool m_isOnBoardShip = false;

    engine::Event<> OnTractorBeamGrab;
    // The argument: released inside the ship. Handlers still see the old on-board flag.
    engine::Event<bool> OnTractorBeamRelease;
};
