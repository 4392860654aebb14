// How a character moves aboard. Characters live in the ship's own frame while the visible ship
// flies through the world, so each character walks a hidden surrogate agent over the ship's
// navigation meshes (fixed in that frame) and copies the agent's position to its own ship-local
// position; only the agent is ever held by a mesh. Paths run across several meshes joined by
// airlocks, each crossing queued ahead of the walking instruction. Besides walking: the movement
// mode (walking aboard, locked to a station, on the hull, loose in space), warps, the drifts of
// decompression and missing gravity, and the rooms the character stands in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshSampleCache.h"
#include "game/ship/systems/CachedInterface.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Transform;
}  // namespace engine
class CharacterAnimation;
class CharacterAvatar;
class CharacterInstructionBase;
class IEscapePod;
class NavMeshArea;
class PositionConverter;
class ShipExternalDoor;
class ShipRoomArea;
class ShipTraversableAirlock;
class SoftAvoider;
class TractorBeamGrabbableObject;

class CharacterMovementController : public engine::Component {
public:
    CharacterMovementController();

    enum class MovementMode : int32_t {
        DefaultOnboardShip = 0,
        Locked = 1,
        ExternalLaddering = 2,
        ExternalLoose = 3,
        ExternalLandableStation = 4,
        EscapePod = 5,
    };

    // A walk over one or more meshes, owned by whoever asked for it (usually an instruction that
    // hands it back each tick for reuse).
    class WalkPath {
    public:
        struct WalkPathNode {
            engine::Vector3 m_walkPosition;
            engine::Handle<NavMeshArea> m_navMeshArea;
            // Set on the last corner of a leg that ends at an airlock's entry.
            engine::Handle<ShipTraversableAirlock> m_airlock;
        };
        // A new path starts empty, its buffers taken from those of paths that ended (every
        // instruction carries one), so making one allocates nothing once a few have come and gone.
        WalkPath();
        ~WalkPath();
        WalkPath(const WalkPath&) = default;
        WalkPath(WalkPath&&) noexcept = default;
        WalkPath& operator=(const WalkPath&) = default;
        WalkPath& operator=(WalkPath&&) noexcept = default;
        void Clear() {
            m_walkPathNodes.clear();
            m_simpleWalkPath.clear();
            m_isValid = false;
            m_numConcats = 0;
        }
        float GetPathLength() const;

        std::vector<WalkPathNode> m_walkPathNodes;
        bool m_isValid = false;
        std::vector<engine::Vector3> m_simpleWalkPath;
        engine::Vector3 m_startPositionPrevious;
        engine::Vector3 m_target;
        int m_numConcats = 0;
        double m_updatedTime = -1.0e9;
    };

    static constexpr int32_t c_allAreas = 0x7FFFFFFF;
    // A loose character enabled again farther than this from the area's nearest centre point is
    // brought back to this distance.
    static constexpr float c_looseReturnDistance = 1750.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Creates the surrogate once; later calls do nothing.
    void SetUp();

    // Path building. The one-area form reuses `pathIn` when it is still good (same target, start
    // within 0.5, built within a second on the audio clock).
    // `path` (the caller's) is answered, refilled or reused.
    WalkPath& GetWalkPath(const engine::Vector3& navMeshTarget, WalkPath& path);
    WalkPath& GetWalkPath(const engine::Vector3& navMeshTarget, NavMeshArea* targetArea, WalkPath& path);
    void AddToPath(WalkPath& path, const engine::Vector3& startTarget, const engine::Vector3& endTarget,
                   NavMeshArea* nma, ShipTraversableAirlock* endAirlock);
    engine::Vector3 GetWalkStartPosition(const engine::Vector3& target) const;
    // Walk orders aboard end on the centre of the tactical-grid square under the point; outside
    // the ship, at a battle station, on an away-team level or off the grid the point stays.
    static engine::Vector3 SnapToGridSquare(const engine::Vector3& navMeshTarget, const NavMeshArea* targetArea);

    // Walking steps, one per tick; true when finished.
    bool WalkTowardsWithThresholdIsFinished(WalkPath* walkPath, float threshold,
                                            CharacterInstructionBase* fromInstruction, bool soft);
    bool WalkTowardsWithThresholdIsFinishedDoSoftAvoid(WalkPath* walkPath, float threshold,
                                                       CharacterInstructionBase* fromInstruction, bool soft,
                                                       SoftAvoider* sa);
    bool StrafeWalkRelativeToTarget(WalkPath* walkPath, float threshold, const engine::Vector3& faceDir,
                                    bool forceStrafe, CharacterInstructionBase* fromInstruction);
    bool StrafeWalkRelativeToTarget(WalkPath* walkPath, float threshold, float rotateDegrees);
    bool WalkTowardsNavMeshPositionIsFinished();
    bool WalkTowardsNonNavmeshPositionIsFinished(const engine::Vector3& pos);
    void WalkInDirection(bool useBackupFromPos, engine::Vector3 dirNavMeshLocal, engine::Vector3 faceDirNavMeshLocal,
                         float softMultiplier, float subtractFromMovement, const engine::Vector3& backupFromPos);
    void StrafeWalkInDirection(engine::Vector3 dirNavMeshLocal, engine::Vector3 faceDirNavMeshLocal);

    void RotateTowards(const engine::Vector3& faceDirection);
    void RotateTowardsSetTurnAmount(const engine::Vector3& faceDirection, float sM);
    void RotateBasedOnNode(const engine::Transform& rot);
    void BlendTo(const engine::Vector3& target, float blendAmt);

    // Speed: stat factor m gives clamp(0.95 m + 0.1, 0, 2) aboard and ((m - 1) / 2 + 1) x 1.2 away.
    void SetSpeedMultiplier(float speedMultiplier, bool hasGravityBoots);
    // Sets the two factors directly (idle strolls and the dog's sniffing walk).
    void SetSpeedMultipliers(float aboard, float away, bool hasGravityBoots);
    float GetCurrentSpeedMultiplier() const;
    void SetFixedSpeedMultiplier(float amount) { m_fixedSpeedMultiplier = amount; }
    void ResetJuggernautSpeed(float amount) { m_juggernautMaxSpeed = amount; }
    float GetSpeedMultiplier() const { return m_speedMultiplier; }
    float GetSpeedMultiplierAwayTeam() const { return m_speedMultiplierAwayTeam; }
    bool HasGravityBoots() const { return m_hasGravityBoots; }

    engine::NavMeshAgent* GetAgent() const;
    engine::Vector3 GetNavMeshAgentPosition() const;
    engine::Vector3 GetShipLocalPosition() const;

    // Mode changes.
    void AttachToShip();
    void DetachFromShip();
    void ForceDetach();
    void DetachIfOutside(bool ignoreMagneticBoots);
    void SetExternalLaddering();
    void LockMovement(engine::Transform* toTransform, engine::Transform* reparent);
    void UnlockMovementToDefault(bool isLaddering);
    void UnlockMovementToDetached();
    // Seated in an escape pod: parented to the seat and placed on it.
    void SetEscapePod(engine::Transform* parentTransform);
    void SetAwayTeamCutsceneStart() { m_movementMode = MovementMode::ExternalLandableStation; }
    // Off the ship at a landed station: parented to the station and placed at its position.
    void DisembarkShip(engine::Transform* landableStation);
    // The tractor beam's grab stops a loose character; its release inside the ship puts it back
    // on its feet aboard, elsewhere it keeps drifting.
    void OnTractorBeamGrab() { m_externalLooseVelocity = engine::Vector3{}; }
    void OnTractorBeamRelease(bool isInShip);

    // Warps (ship-local positions; rotations are world rotations).
    void WarpToPosition(const engine::Vector3& position, const engine::Quaternion& rotation);
    void WarpToPosition(const engine::Vector3& shipLocalPosition, const engine::Transform& rotation, bool flipRotation);
    // World rotation, with `flipRotation` turned 180 degrees about `flipAroundAxis` in its own frame.
    void WarpToPosition(bool flipRotation, const engine::Vector3& position, const engine::Quaternion& rotation,
                        const engine::Vector3& flipAroundAxis);
    void WarpNonNavMesh(const engine::Vector3& shipLocalPosition, const engine::Quaternion& rotation);

    // Drifts.
    void VacuumMove(const engine::Vector3& dir);
    void AddMotionVelocityVacuum(const engine::Vector3& amt);
    void AddMotionVelocityGravity(const engine::Vector3& amt);
    engine::Vector3 GetNonWalkVelocity() const { return m_nonWalkVelocityZeroGravity + m_nonWalkVelocityVacuum; }
    void SetAnchoringFactorForFrame(float factor) { m_anchoringFactor = factor; }
    float GetAnchoringFactor() const { return m_anchoringFactor; }
    bool WalkedThisFrame() const { return m_walkedThisFrame; }
    void VelocityMove();
    // Shows the boots' effect while they hold a healthy character: on the hull, or aboard
    // without the ship's gravity.
    void SetGravityBootsEffect();
    bool IsGravityBootsEffectShowing() const { return m_isGravityBootsParticleSystemShowing; }

    // The initial room until a room is entered, then the room entered last among those it is
    // still in, else (walking) the room it left last.
    ShipRoomArea* GetRoomArea() const;
    void EnterArea(ShipRoomArea* room);
    void LeaveArea(ShipRoomArea* room);
    void ClearRoomAreas() { m_allShipRoomAreas.clear(); }
    void SetInitialRoom(ShipRoomArea* room);
    const std::vector<engine::Handle<ShipRoomArea>>& GetRoomAreas() const { return m_allShipRoomAreas; }

    void ExternalDoorCollision(ShipExternalDoor* door);
    // Forgets the door only when it is the one remembered.
    void ExternalDoorCollisionEnd(ShipExternalDoor* door);
    ShipExternalDoor* GetExternalDoor() const;

    MovementMode GetCurrentMovementMode() const { return m_movementMode; }
    bool HasGravity() const;
    bool IsOnBoardShip() const;
    NavMeshArea* GetNavMeshArea() const;
    void SetNavMeshArea(NavMeshArea* area);

    // Scene data.
    float m_walkSpeedBase = 2.0f;
    float m_rotateSpeedBase = 360.0f;
    float m_vacuumSpeed = 1.0f;
    float m_maximumVelocity = 10.0f;
    float m_maximumZeroGVelocity = 3.0f;
    engine::Handle<CharacterAnimation> m_animation;
    float m_strafeWalkMultiplier = 0.5f;
    engine::Handle<PositionConverter> m_positionConverter;
    engine::Handle<CharacterAvatar> m_avatar;
    bool m_battleStationMode = false;
    float m_kickSpeed = 2.0f;
    engine::Handle<engine::GameObject> m_characterShadow;
    // What the tractor beam grabs while the character floats in space; its grab and release
    // events reach the two handlers above.
    engine::Handle<TractorBeamGrabbableObject> m_tractorBeamObject;
    bool m_setTurnAmount = false;
    bool m_isDog = false;
    bool m_isJuggernautMovement = false;
    float m_juggernautAccelerateRate = 0.5f;
    float m_juggernautDecelerateRate = 4.0f;
    float m_juggernautMinVel = 0.25f;
    float m_juggernautMaxVel = 1.0f;
    float m_juggernautMaxSpeed = 0.0f;
    engine::Handle<engine::ParticleSystem> m_gravityBootsInUseParticleSystem;
    bool m_positionGravityEffect = false;
    engine::Handle<engine::Transform> m_positionGravityEffectTransform;
    engine::Handle<engine::Transform> m_positionGravityEffectTransformCopyFrom;
    bool m_hasGravityBootsParticleEffect = false;
    bool m_isGravityBootsParticleSystemShowing = false;

    // State.
    engine::Handle<engine::GameObject> m_navMeshSurrogate;
    engine::Handle<engine::NavMeshAgent> m_navMeshAgent;
    MovementMode m_movementMode = MovementMode::DefaultOnboardShip;
    engine::Handle<engine::Transform> m_movementLockedTransform;
    std::vector<engine::Handle<ShipRoomArea>> m_allShipRoomAreas;
    engine::Handle<ShipRoomArea> m_lastShipRoomArea;
    engine::Handle<ShipExternalDoor> m_externalDoorCollision;
    engine::Vector3 m_nonWalkVelocityVacuum;
    engine::Vector3 m_nonWalkVelocityZeroGravity;
    engine::Vector3 m_externalLooseVelocity;
    bool m_hasInitialised = false;
    engine::Handle<NavMeshArea> m_navMeshArea;
    // The snap onto the mesh each frame: a character standing still asks about the same point.
    engine::NavMeshSampleCache m_snapCache;
    float m_speedMultiplier = 1.0f;
    float m_speedMultiplierAwayTeam = 1.0f;
    float m_fixedSpeedMultiplier = 1.0f;
    float m_anchoringFactor = 0.4f;
    bool m_walkedThisFrame = false;
    bool m_hasGravityBoots = false;
    engine::Handle<ShipRoomArea> m_initialRoom;

private:
    PositionConverter* Converter() const;
    CharacterAnimation* Animation() const;
    float Slowdown() const;
    bool IsHealthNormal() const;
    bool IsDead() const;
    void SetCharacterPosition(const engine::Vector3& shipLocal);
    // Enables the agent where the character stands (warping it there when they disagree).
    engine::NavMeshAgent* EnableAgentAtCharacter();
    void DisableAgent(engine::NavMeshAgent* agent);
    void QueueCrossing(ShipTraversableAirlock* airlock, CharacterInstructionBase* fromInstruction);
    // A room being emptied through a breach drags a walker along the path to it.
    void PullTowardsPurge(CharacterAnimation* animation);
    void PutOutFire();
    bool IsCrewMember() const;

    std::array<engine::Vector3, 512> c_cornersCache{};
    WalkPath m_purgePath;
    engine::Vector3 m_lastAgentCopy;
    // The escape pod the seat is, if it is one: asked every frame while seated.
    CachedInterface<const IEscapePod> m_podCast;
};
