// Ships that take up a station beside the player ship instead of dogfighting: each books one of
// the player ship's alignment slots, flies to it and holds it while the player ship moves. The
// frigates and disruptors fire from there, boarding ships launch jetpack boarders across, escorts
// keep company, and the smart kind picks a side the player's gunners cannot cover. A booked slot
// belongs to its behaviour until given back: on finishing, on cancelling, and when the component
// is disabled or destroyed.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/combat/npc/NonPlayerShipCombatInstruction.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/frame/util/RandomWeighting.h"

namespace engine {
class AnimationClip;
class Animator;
class Template;
class Transform;
}  // namespace engine
class ChampionPlayTrickAnimation;
class FighterWingMember;
class InstructionRunner;
class SystemDisableBeam;
class TargetFinderBase;

// What every aligning behaviour shares: its slot and the station the slot stands for.
class NonPlayerShipAlignInstruction : public NonPlayerShipCombatInstruction {
public:
    using HintType = ShipAlignmentSlotBooking::ShipAlignmentHintType;
    using ShipAlignment = ShipAlignmentSlotBooking::ShipAlignment;

    void OnDisable() override { ReturnSlot(); }
    void OnDestroy() override { ReturnSlot(); }

    ShipAlignment* GetCurrentBooking() const { return m_currentBooking; }

protected:
    // The player ship's booking; none outside a mission.
    static ShipAlignmentSlotBooking* PlayerBooking();
    bool Book(const std::vector<HintType>& kinds, bool alignmentLimit);
    void ReturnSlot();
    // The station of the booked slot now: the offset turned with the player ship, or scaled to
    // `distance` when `overrideDistance`.
    engine::Vector3 Station(bool overrideDistance, float distance) const;
    // Aligns on the station and answers the distance left to it.
    float AlignOnStation(bool overrideDistance, float distance, float getNearDistance, float alignStrength) const;
    void SetDifficultyModifier(float amount) const;
    static bool PlayerStealthed();
    bool FinderHasTarget(const engine::Handle<TargetFinderBase>& finder) const;

    // Points into the player ship's booking, which outlives the ships around it in a mission.
    ShipAlignment* m_currentBooking = nullptr;
};

// Picks, each time its turn comes, between an aligning behaviour and another one: the other one
// when no slot of the wanted kinds is free, the player ship is stealthed, or this ship leads its
// wing. The chosen behaviour runs in its place.
class NonPlayerShipInstructionAlignmentDecision : public NonPlayerShipCombatInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override {}
    void DoCancel() override {}
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    NonPlayerShipInstructionBase* Choose() const;

    engine::Handle<InstructionRunner> m_instructionRunner;
    std::vector<ShipAlignmentSlotBooking::ShipAlignmentHintType> m_slotsToLookFor;
    engine::Handle<NonPlayerShipInstructionBase> m_instructionIfCanAlign;
    engine::Handle<NonPlayerShipInstructionBase> m_instructionIfNoAlign;
    engine::Handle<FighterWingMember> m_wingMember;
    bool m_useAlignmentLimit = false;
};

// Holds a station and fires from it: toggled turrets and the difficulty modifier come on once the
// station has been held 0.5 s (sooner against an evasive player ship), the weapon or disable beam
// with them when the behaviour lasts until it has fired enough. Lost for 10 s in all, it gives up.
class NonPlayerShipInstructionAlignToPlayer : public NonPlayerShipAlignInstruction {
public:
    static constexpr float c_fireAfterHeld = 0.5f;
    static constexpr float c_maxTimeLost = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { CleanUp(); }
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    // A cloak being hacked keeps the ship on station whatever its counts say.
    void SetForceKeepAlignment(bool keepAlignment) { m_forceKeepingAlignment = keepAlignment; }

    float m_maxTimeToBeNear = 10.0f;
    std::vector<HintType> m_alignmentTypePreferences;
    // Components that implement IStandaloneTurretAttack.
    std::vector<engine::Handle<engine::Component>> m_turretsToToggle;
    bool m_overrideDistance = false;
    float m_distance = 0.0f;
    float m_getNearDistance = 125.0f;
    bool m_alignUntilWeaponFired = false;
    int32_t m_numTimesToFire = 0;
    engine::Handle<ShipTurretWeapon> m_weaponToFire;
    engine::Handle<SystemDisableBeam> m_disableBeam;
    bool m_finishIfHasTarget = false;
    engine::Handle<TargetFinderBase> m_targetFinder;
    bool m_useAlignmentLimit = false;
    float m_turnOnWeaponsDistance = 5.0f;
    engine::Event<ShipAlignment*> OnAligned;
    engine::Event<ShipAlignment*> OnLostAlignment;

    float m_timeClose = 0.0f;
    float m_timeCloseTotal = 0.0f;
    int32_t m_numTimesFired = 0;
    bool m_hadAlign = false;
    float m_alignLostFor = 0.0f;
    bool m_forceKeepingAlignment = false;

private:
    void CleanUp();
    void SetFiring(bool firing) const;

    engine::SubscriptionId m_weaponSubscription = 0;
    engine::SubscriptionId m_beamSubscription = 0;
};

// A boarding ship's approach to the player ship's flank: holding a Left or Right station it opens
// the door on the side facing the hull and launches its boarders across by jetpack, one after the
// other, then closes the door. Each side is used once; with both spent it escapes. Only one such
// approach runs at a time, and none while boarders are aboard.
class NonPlayerShipInstructionAlignToPlayerForBoarding : public NonPlayerShipAlignInstruction {
public:
    static constexpr float c_maxTimeLost = 5.0f;
    static constexpr float c_doorCloseMargin = 1.25f;

    struct AndroidPrefabSpawnChance : RandomWeighting::IRandomWeighting {
        engine::Template* m_prefab = nullptr;
        float m_chance = 1.0f;
        float GetRandomWeighting() const override { return m_chance; }
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void OnDestroy() override;
    bool CanCancel() override { return !m_preppedBoarders; }
    void DoBegin() override;
    void DoCancel() override { Release(); }
    void DoFinish() override { Release(); }
    InstructionBaseRunResult Run() override;

    // Creates the side's boarders at its start points and sets them flying; answers how many.
    int SpawnBoardersAndPrepRelease(const std::vector<engine::Handle<engine::Transform>>& spawnTransforms);
    // When the door closes, counted from the preparing.
    float DoorCloseTime() const;
    static NonPlayerShipInstructionAlignToPlayerForBoarding* GetCurrentAlignment() { return s_currentAlignment.Get(); }

    engine::Handle<engine::Animator> m_leftAnimator;
    engine::Handle<engine::Animator> m_rightAnimator;
    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<TargetFinderBase> m_targetFinder;
    engine::Handle<NonPlayerShipInstructionBase> m_escapeInstruction;
    bool m_useAlignmentLimit = true;
    float m_releaseBoarderDelayShipAligned = 0.0f;
    float m_releaseBoarderDelayDoorsOpen = 0.0f;
    float m_getNearDistance = 125.0f;
    float m_validAlignDistance = 0.0f;
    bool m_overrideDistance = false;
    float m_overrideDistanceAmount = 0.0f;
    std::vector<engine::Handle<engine::Transform>> m_startTransformsLeft;
    std::vector<engine::Handle<engine::Transform>> m_startTransformsRight;
    std::vector<AndroidPrefabSpawnChance> m_validBoarderPrefabs;
    std::vector<AndroidPrefabSpawnChance> m_validBoarderPrefabsTougher;
    float m_consecutiveBoarderDelay = 1.5f;

    float m_timeLostAlignmentFor = 0.0f;
    float m_timeAlignedFor = 0.0f;
    int32_t m_numBoardersSpawned = 0;
    float m_timeSinceBoardersPrepped = 0.0f;
    bool m_preppedBoarders = false;
    bool m_releasedLeftSide = false;
    bool m_releasedRightSide = false;

private:
    void Release();
    void QueueEscape();
    void PrepareBoarders();
    static void SetDoorOpen(const engine::Handle<engine::Animator>& animator, bool open);
    // One boarder at a start point, launched after `startDelay`; false when none came.
    bool Launch(engine::Template* prefab, engine::Transform& start, float startDelay);

    // The one boarding approach allowed to run; empty once its ship is gone.
    static inline engine::Handle<NonPlayerShipInstructionAlignToPlayerForBoarding> s_currentAlignment;
};

// The escort: holds a station beside the player ship, or circles with it whatever it orbits.
class NonPlayerShipInstructionAlignToPlayerFriendlyShip : public NonPlayerShipAlignInstruction {
public:
    static constexpr float c_maxTimeLost = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { ReturnSlot(); }
    void DoFinish() override { ReturnSlot(); }
    InstructionBaseRunResult Run() override;

    std::vector<HintType> m_alignmentTypePreferences;
    bool m_overrideDistance = false;
    float m_distance = 0.0f;
    float m_getNearDistance = 125.0f;
    bool m_finishIfHasTarget = false;
    engine::Handle<TargetFinderBase> m_targetFinder;

    bool m_hadAlign = false;
    float m_alignLostFor = 0.0f;
    float m_timeClose = 0.0f;
};

// Takes the station on a side whose weapon station nobody mans, so the player's gunners cannot
// answer it, and fires from there as the plain kind does. Held above, it flips; held ahead or
// behind, it rolls the long way round, a trick at a time.
class NonPlayerShipInstructionAlignToPlayerSmart : public NonPlayerShipAlignInstruction {
public:
    static constexpr float c_onStationDistance = 10.0f;
    static constexpr float c_trickBlockDistance = 300.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoCancel() override { CleanUp(); }
    void DoFinish() override { CleanUp(); }
    InstructionBaseRunResult Run() override;
    bool IsBlockingTricks() const override;
    // The kinds of slot wanted from the manning of the player ship's weapon stations.
    std::vector<HintType> WishList() const;

    float m_maxTimeToBeNear = 10.0f;
    std::vector<HintType> m_alignmentTypePreferences;
    std::vector<engine::Handle<engine::Component>> m_turretsToToggle;
    bool m_overrideDistance = false;
    float m_distance = 0.0f;
    float m_getNearDistance = 125.0f;
    bool m_alignUntilWeaponFired = false;
    int32_t m_numTimesToFire = 0;
    engine::Handle<ShipTurretWeapon> m_weaponToFire;
    bool m_doFlipTrickOnAboveAlign = false;
    bool m_doLongRotateAnimationOnInfrontBehind = false;
    engine::Handle<ChampionPlayTrickAnimation> m_trickAnimController;
    std::vector<engine::AnimationClip*> m_flipTrickAnimation;
    std::vector<engine::AnimationClip*> m_longRotateTrickAnimation;

    float m_timeClose = 0.0f;
    float m_timeCloseTotal = 0.0f;
    int32_t m_numTimesFired = 0;
    bool m_hadAlign = false;
    float m_alignLostFor = 0.0f;
    float m_lastDistance = 0.0f;

private:
    void CleanUp();
    // A trick for the slot held, when the controller is free and the slot has one.
    void TryTrick();

    engine::SubscriptionId m_weaponSubscription = 0;
};
