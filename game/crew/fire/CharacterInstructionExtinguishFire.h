// Puts fires out with the extinguisher in hand: aims at the nearest fire square or burning crew
// member, turns to face it once in reach and in sight, and sprays (at least a second at a time)
// until nothing burns within reach; then says so and finishes. A reactive order (the crew's own
// reflex) sprays only while the character still stands in fire.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class IFire;
class OnBoardFireManager;

class CharacterInstructionExtinguishFire : public CharacterInstructionBase {
public:
    static constexpr float c_sightRayHeight = 1.275f;
    static constexpr float c_reachFactor = 0.65f;
    static constexpr float c_aimDot = 0.95f;
    static constexpr float c_reactiveContactTime = 0.2f;
    static constexpr float c_walkThreshold = 0.2f;
    // Fires farther than this leave time to repair a nearer broken power conduit first.
    static constexpr float c_repairDetourDistance = 8.0f;
    // How fast the fire-fighter turns to its target until the walking controller turns characters.
    static constexpr float c_turnDegreesPerSecond = 360.0f;

    CharacterInstructionExtinguishFire(CharacterAvatar* characterAvatar, bool reactive,
                                       OnBoardFireManager* manager = nullptr);
    CharacterInstructionExtinguishFire(CharacterAvatar* characterAvatar, IFire* initialTarget,
                                       OnBoardFireManager* manager = nullptr);

    bool CanCancel() override { return true; }
    void DoFinish() override { StopSpray(); }
    void DoCancel() override { StopSpray(); }
    InstructionBaseRunResult Run() override;

    bool IsTargetStillValid() const;
    // The nearest burning thing of the away level in play; none aboard or with nothing alight.
    static IFire* GetNearestLevelFire(const engine::Vector3& from);
    // Chooses the nearest burning thing; true when it queued a conduit repair ahead instead.
    bool GetTarget();
    IFire* GetCurrentTarget() const { return m_target.Get(); }

    engine::Handle<IFire> m_target;
    float m_minimumSprayTime = 1.0f;
    float m_currentSprayTime = 0.0f;
    bool m_isSpraying = false;
    bool m_hasExtinguishedThisTime = false;
    bool m_reactive = false;

private:
    void StopSpray();
    OnBoardFireManager* GetManager() const;
    mutable engine::Handle<OnBoardFireManager> m_manager;
    CharacterMovementController::WalkPath m_walkPath;
};
