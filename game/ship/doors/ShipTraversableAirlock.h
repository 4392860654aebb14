// An airlock between the interior's walkable area and an outside area of the hull: one character
// passes at a time, and it stays busy a quarter second (scaled time) after each passage.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/ship/interaction/InteractiveItem.h"

namespace engine {
class Animator;
}

class ShipTraversableAirlock : public InteractiveItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    NavMeshArea* GetInternalNavMeshArea() const { return m_navMeshAreaInternal.Get(); }
    NavMeshArea* GetExternalNavMeshArea() const { return m_navMeshAreaExternal.Get(); }
    engine::Transform* GetInternalTransform() const { return m_internalPosition.Get(); }
    engine::Transform* GetExternalTransform() const { return m_externalPosition.Get(); }
    const std::string& GetEnterAirlockAnim() const { return m_enterAirlockAnimName; }
    const std::string& GetExitAirlockAnim() const { return m_exitAirlockAnimName; }
    // The area on the other side for a character coming from `fromArea`, and where it comes out.
    NavMeshArea* GetNavMeshArea(const NavMeshArea* fromArea, engine::Transform*& traversePosition) const;
    // Where a character coming from `fromArea` steps in: the external position from outside.
    engine::Transform* GetEntryPosition(const NavMeshArea* fromArea) const;

    void Update() override;

    // Its use: offered to everyone, complete once nobody is passing; finishing it has the
    // character cross.
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override { return &m_interaction; }
    void FinishContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    bool PumpContract(InteractionContract& ic, InteractionPosition* ip) override { return !m_inUse; }
    bool IsContractStillValid(const InteractionContract& ic) const override { return true; }
    void StartUse() { m_inUse = true; }
    void EndUse() {
        m_inUse = false;
        m_finishedUseCountdown = c_busyTime;
    }
    bool InUse() const { return m_inUse || m_finishedUseCountdown > 0.0f; }
    // Cycles the airlock door: its animator's trigger "Cycle_FromInside" or "Cycle_FromOutside".
    void CycleFromInside();
    void CycleFromOutside();

    static constexpr float c_busyTime = 0.25f;

    engine::Handle<NavMeshArea> m_navMeshAreaInternal;
    engine::Handle<NavMeshArea> m_navMeshAreaExternal;
    engine::Handle<engine::Transform> m_internalPosition;
    engine::Handle<engine::Transform> m_externalPosition;
    std::string m_enterAirlockAnimName = "EnterShipAirlockL";
    std::string m_exitAirlockAnimName = "ExitShipAirlockL";
    engine::Handle<engine::Animator> m_airlockDoorAnimator;
    InteractionOption m_interaction{false};
    bool m_inUse = false;
    float m_finishedUseCountdown = -1.0f;
    int m_cyclesFromInside = 0;
    int m_cyclesFromOutside = 0;
};
