// Chooses what a non-player ship does. It keeps the ship Idle, FollowingPlaylist, Destroyed or
// Fleeing and, whenever the ship's runner runs dry, queues the behaviour of that state: the idle
// behaviour, the next entry of a fixed rotation, the flee or the destroy behaviour. The rotation's
// position survives a detour through Idle, so the cycle resumes where it stopped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/Event.h"
#include "game/combat/weapons/IBeamDisableableSystem.h"
#include "game/frame/core/UpdateList.h"

class InstructionRunner;
class NonPlayerShip;
class NonPlayerShipInstructionBase;
class TargetFinderBase;
struct DamageInformation;

// A system-disable beam that has done its work orders its ship to run through IShipFleeOrder.
class NonPlayerShipStandardAIPlaylist : public engine::Component,
                                        public UpdateList::ManualUpdateable,
                                        public IShipFleeOrder {
public:
    enum class CurrentState : int32_t { Idle = 0, FollowingPlaylist = 1, Destroyed = 2, Fleeing = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterUpdate(this); }
    void OnDestroy() override;
    void Tick() override;
    // One frame of `dt` seconds.
    void TickFor(float dt);

    void Flee() override;
    void DoDestroy(const DamageInformation* di);
    void DoLaunch();

    bool IsFleeing() const { return m_currentState == CurrentState::Fleeing; }
    bool IsDestroyed() const { return m_currentState == CurrentState::Destroyed; }
    bool CanFlee() const { return m_balanceFleeOnHoldOff; }
    float GetActiveTimer() const { return m_activeTimer; }
    CurrentState GetState() const { return m_currentState; }
    int GetPlaylistPosition() const { return m_currentPlaylistPosition; }

    engine::Handle<NonPlayerShipInstructionBase> m_idleInstruction;
    engine::Handle<NonPlayerShipInstructionBase> m_destroyInstruction;
    std::vector<engine::Handle<NonPlayerShipInstructionBase>> m_playlist;
    engine::Handle<NonPlayerShip> m_ship;
    engine::Handle<TargetFinderBase> m_targetFinder;
    engine::Handle<InstructionRunner> m_instructionRunner;
    // A component that implements INonPlayerShipHull; its destruction destroys the ship.
    engine::Handle<engine::Component> m_damageableHull;
    bool m_canReturnToIdle = true;
    float m_expiryTime = 0.0f;
    engine::Handle<NonPlayerShipInstructionBase> m_fleeInstruction;
    bool m_balanceFleeOnHoldOff = true;
    engine::Handle<NonPlayerShipInstructionBase> m_launchInstruction;

    CurrentState m_currentState = CurrentState::Idle;
    int32_t m_currentPlaylistPosition = 0;
    float m_activeTimer = 0.0f;

private:
    void CancelAll();
    // Queues with cancel-others; a missing behaviour leaves the runner as it is.
    void QueueAlone(NonPlayerShipInstructionBase* instruction);
    void AdvanceExpiry(float dt);
    bool IsFinal(const NonPlayerShipInstructionBase* instruction) const;

    engine::SubscriptionId m_hullSubscription = 0;
};
