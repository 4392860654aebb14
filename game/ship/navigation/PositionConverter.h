// Converts between world space and the player ship's own frame (the frame of the interior's
// navigation mesh), and moves or turns one object in whichever frame its caller has. The static
// half knows the current ship; in away-team mode every static conversion is the identity, since
// away-team levels do not move. The per-object half reads local values directly when its object
// sits straight under the ship.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class ShipSystems;

class PositionConverter : public engine::Component {
public:
    static engine::Vector3 WorldToNavMeshPoint(const engine::Vector3& worldPoint);
    static engine::Vector3 NavMeshToWorldPoint(const engine::Vector3& navMeshPoint);
    static engine::Vector3 WorldDirectionToNavMeshDirection(const engine::Vector3& worldDirection);
    static engine::Vector3 NavMeshDirectionToWorldDirection(const engine::Vector3& navMeshDirection);
    static engine::Quaternion WorldRotationToLocalRotation(const engine::Quaternion& worldRot);
    static engine::Quaternion LocalRotationToWorldRotation(const engine::Quaternion& localRot);
    // The player ship's spawner calls this when the ship is created; one ship at a time, kept in
    // the runtime's slot.
    static void SetShipSystems(ShipSystems* ss);
    // The player ship (the one way the ship's and crew's code reach it), or nullptr.
    static ShipSystems* GetShipSystems();
    static engine::Transform* GetCurrentShip();

    void VisitFields(engine::FieldVisitor& v) override;

    engine::Vector3 GetWorldPosition() const;
    engine::Vector3 GetForwardInWorld() const;
    void SetRotationWorld(const engine::Quaternion& q);
    void SetByWorldPosition(const engine::Vector3& position);
    engine::Vector3 GetDirectionInWorld(const engine::Vector3& localDirection) const;
    engine::Vector3 GetShipLocalPosition() const;
    engine::Quaternion GetShipLocalRotation() const;
    engine::Vector3 GetShipLocalFowardDirection() const;
    engine::Vector3 GetShipLocalDirection(const engine::Vector3& localDirection) const;
    void SetByShipLocalPosition(const engine::Vector3& shipPos);
    void SetCanAssumeFastLocal(bool canAssume) { m_canAssumeFastLocal = canAssume; }
    bool CanAssumeFastLocal() const { return m_canAssumeFastLocal; }

    // Turns at once to face the ship-relative direction (height dropped with knockOutY).
    void SetRotationByShipForwardLookUp(engine::Vector3 shipRelativeForward, bool knockOutY);
    // Turns toward the direction by at most maxDegrees; within about 0.16 degrees it lands on it.
    void RotateTowardsByShipForwardLookUp(engine::Vector3 shipRelativeForward, float maxDegrees, bool knockOutY);

    // The rotate-towards step of the turn: snaps onto `to` when nearly there or in reach.
    static engine::Quaternion RotateTowards(const engine::Quaternion& from, const engine::Quaternion& to,
                                            float maxDegrees);

    engine::Handle<engine::Transform> m_transform;
    bool m_canAssumeFastLocal = false;
    // Directions are world directions unchanged.
    bool m_battleStationMode = false;

private:
    engine::Transform& Target() const;
    engine::Quaternion LookTarget(const engine::Vector3& direction) const;
    void WriteRotation(const engine::Quaternion& q);
    engine::Quaternion ReadRotation() const;
};
