// The hub of a friendly cargo ship the player escorts across the sector. It keeps the ship's
// instruction queue busy: circling the home base until the player first takes off, then planning
// its route one area at a time until the destination. While its area is hidden (the player is
// elsewhere) its own frame update stops, and the mission's defend objective ticks it by hand.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Animator;
}
class AreaData;
class DamageableFighterShipHull;
class FreighterInstructionBase;
class FreighterInstructionDestroySelfFreighter;
class FreighterInstructionOrbitBase;
class FreighterInstructionRoutePlanner;
class FriendlyShipSpeech;
class HyperspaceWaypointMovementControl;
class InstructionRunner;
class MissionObjectLocator;
class NonPlayerShip;
class TaggableItem;
class TopBarSpeaker;
struct DamageInformation;

class NonPlayerShipFreighterBehaviour : public engine::Component {
public:
    static constexpr float c_speechExpiry = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void SetAreaToNavigateTo(AreaData* startArea, AreaData* endArea);
    void EnableManualMode() { m_manualMode = true; }
    bool IsManualMode() const { return m_manualMode; }
    bool HasArrived() const;
    // One hand tick of the queue while the freighter's area is hidden.
    void DoDifferentAreaUpdate();
    void SetCargoHoldOpen(bool isOpen);
    void SubmitSpeechRequest(ProcessedStringPtr speech);
    void DoDestroy(const DamageInformation* damage);

    InstructionRunner* GetInstructionRunner() const;
    NonPlayerShip* GetShip() const;
    TaggableItem* GetTaggableItem() const;
    DamageableFighterShipHull* GetHullHealth() const;
    FriendlyShipSpeech* GetShipSpeaker() const;
    TopBarSpeaker* GetTopBarSpeaker() const;
    TopBarSpeaker* GetSpeaker() const { return GetTopBarSpeaker(); }
    MissionObjectLocator* GetObjectTracker() const;
    HyperspaceWaypointMovementControl* GetDeployableBeacon() const;
    FreighterInstructionRoutePlanner* GetRoutePlanner() const;
    // The freighter's area (its locator's record).
    AreaData* GetCurrentArea() const;

    engine::Handle<NonPlayerShip> m_ship;
    engine::Handle<InstructionRunner> m_instructionRunner;
    engine::Handle<DamageableFighterShipHull> m_damageableHull;
    engine::Handle<FreighterInstructionDestroySelfFreighter> m_destroyInstruction;
    engine::Handle<FreighterInstructionRoutePlanner> m_routePlannerInstruction;
    engine::Handle<MissionObjectLocator> m_objectTracker;
    engine::Handle<FriendlyShipSpeech> m_topBarSpeaker;
    engine::Handle<HyperspaceWaypointMovementControl> m_deployableBeacon;
    engine::Handle<TaggableItem> m_taggableItem;
    engine::Handle<FreighterInstructionOrbitBase> m_orbitInstruction;
    engine::Handle<engine::Animator> m_cargoHoldAnimator;
    bool m_manualMode = false;

private:
    // Queues the planner, or the orbit when there is no route to plan (logged once).
    void KeepTravelling();
    void Queue(FreighterInstructionBase* instruction);

    engine::SubscriptionId m_destroySubscription = 0;
    bool m_loggedNoRoute = false;
};
