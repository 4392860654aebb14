// A jump gate placed in an area: a navigation object leading to one neighbouring area. The player
// sends the ship to it to circle it at 200 to 300; ships book its queue so that one charges and
// jumps at a time; its state drives its animators and its soft collider, and, while the comms
// station is manned, its route hint tells whether it lies on the fastest or safest way to the
// mission's target. Which area it leads to and whether the mission has it open come from the
// mission above (HyperspaceJumpServices).
#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/RepairStateSource.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/frame/activation/AnimatorBoolSetter.h"
#include "game/ship/systems/CachedInterface.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class SoftCollider;
class TaggableItem;

class JumpGate : public NavigationObject {
public:
    enum class State { Disabled = 0, Available = 1, Charging = 2, Charged = 3, Broken = 4 };
    // Route hint values the gate's tag marker shows.
    enum RouteHint { NoHint = -1, Fastest = 0, Safest = 1, FastestAndSafest = 2, FastestAndSafestHome = 3 };

    static constexpr float c_orbitMin = 200.0f;
    static constexpr float c_orbitMax = 300.0f;
    static constexpr float c_instantOpenSeconds = 5.0f;

    JumpGate();
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Tick() override;
    void StartNavigateUsing(ShipSystems& sns) override;

    // Ignored while Broken; the enabled hierarchy shows unless Disabled or locked.
    void SetState(State s);
    State GetState() const { return m_currentState; }
    void SetTemporaryLock(bool locked);
    bool IsTemporarilyLocked() const { return m_temporaryLock; }
    // Damage breaks the gate until it is repaired (bypasses SetState).
    void SetBroken(bool broken);
    void SetOverrideEnabled(bool enabled) { m_enabled = enabled; }

    // The jump direction: on first use turned to face the map direction from the home area to
    // the target area, unless the scene fixed it.
    engine::Vector3 GetForwardDirection();
    // Where ships arriving through this gate appear.
    engine::Vector3 GetIncomingSpawnPosition();
    // Opened at once for an arriving ship; Available again 5 s later.
    void InstantOpen();

    HyperspaceWaypointQueue& GetQueue() { return m_queue; }
    const HyperspaceWaypointQueue& GetQueue() const { return m_queue; }
    engine::Transform* GetShipLocatorEnterHyperspace() const;
    engine::Transform* GetShipLocatorExitHyperspace() const;
    RepairStateSource* GetRepairableObject() const;
    int GetRouteHint() const { return m_toggleDisplayIndex; }
    bool IsAutoClosing() const { return m_autoClose; }
    bool IsSoftColliderEnabled() const { return m_softColliderOn; }
    const AnimatorBoolSetter& GetDisabledFlag() const { return m_isDisabled; }
    const AnimatorBoolSetter& GetChargingFlag() const { return m_isCharging; }
    const AnimatorBoolSetter& GetChargedFlag() const { return m_isCharged; }
    const AnimatorBoolSetter& GetBrokenFlag() const { return m_isBroken; }

    // Scene-set parts.
    engine::Handle<engine::GameObject> m_enabledHierarchy;
    engine::Handle<engine::Transform> m_directionAlignment;
    bool m_overrideAlignDirection = false;
    engine::Handle<engine::Transform> m_shipLocatorEnterHyperspace;
    engine::Handle<engine::Transform> m_shipLocatorExitHyperspace;
    engine::Handle<SoftCollider> m_softCollider;
    std::vector<engine::Handle<engine::Animator>> m_animators;
    // The gate's tag: completing it sends the player ship to orbit the gate. Optional.
    engine::Handle<TaggableItem> m_taggableItem;
    // The gate's repair state (a RepairStateSource); optional.
    engine::Handle<engine::Component> m_repairable;
    CachedInterface<RepairStateSource> m_repairableCast;  // read every tick

private:
    void OnNavigationTagged();
    void ReleaseTag();

    void ShowEnabledHierarchy(bool show);
    void TurnToMapDirection();
    // The map direction the alignment's rotation was last worked out for: the areas' map positions
    // hold for most of a mission, the rotation is still set every tick.
    std::optional<engine::Vector3> m_alignedFlat;
    engine::Quaternion m_alignedRotation;
    void UpdateAnimators();
    void UpdateRouteHint();
    // The animators still alive, in a buffer kept from call to call.
    const std::vector<engine::Animator*>& LiveAnimators();
    std::vector<engine::Animator*> m_liveAnimators;

    AnimatorBoolSetter m_isDisabled{"IsDisabled", false};
    AnimatorBoolSetter m_isCharging{"IsCharging", false};
    AnimatorBoolSetter m_isCharged{"IsCharged", false};
    AnimatorBoolSetter m_isBroken{"IsBroken", false};
    HyperspaceWaypointQueue m_queue;
    bool m_autoClose = false;
    float m_autoCloseCountdown = 0.0f;
    bool m_hasInitialised = false;
    bool m_enabled = true;
    const void* m_currentMissionTargetArea = nullptr;
    bool m_hasRouteTarget = false;
    State m_currentState = State::Disabled;
    bool m_temporaryLock = false;
    int m_toggleDisplayIndex = NoHint;
    bool m_softColliderOn = false;
    engine::SubscriptionId m_tagSubscription = 0;
    engine::Handle<TaggableItem> m_subscribedItem;
};
