// What the mission events and actions ask of mission parts that live elsewhere or come later:
// objective states and their update event, the destruction and scan-complete events of combat's
// mission objects (mothership, outpost, damageable hierarchies, mapping probes), scan and tagging
// state, where the player ship is landed, the non-player ships' flee and destroy orders, the
// queen's controls, the alert strip and objective tasks. Each is asked by the scene component the
// design data names. The parts that own these install their answer while a mission runs; the
// quiet default knows no objective as finished, raises no event, is never landed and orders
// nothing.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/core/InstallableService.h"

namespace engine {
class Component;
}
class TargetIdentifier;

class MissionEventWorld : public engine::InstallableService<MissionEventWorld> {
public:
    // The internal state of an objective, with the objectives' own values.
    enum class ObjectiveState : int { InProgress = 0, Complete = 1, Failed = 2 };

    virtual ~MissionEventWorld() = default;

    // Objectives: the state before the display's adjustments; whether every outward objective
    // is complete; the event the objective manager raises after each of its checks (null while
    // there is no objective manager).
    virtual ObjectiveState GetCurrentObjectiveStateRaw(const engine::Component* objective) const {
        return ObjectiveState::InProgress;
    }
    virtual bool IsCompleteExcludingReturnToBase() const { return false; }
    virtual engine::Event<>* UpdateObjectiveEvents() { return nullptr; }

    // The one-shot event a mission object raises (a mothership's or outpost's destruction, a
    // damageable hierarchy's OnDestroyed, a probe's OnScanComplete); null for an object without.
    virtual engine::Event<>* GetMissionObjectEvent(const engine::Component* subject) { return nullptr; }
    // A scannable object's m_isScanned.
    virtual bool IsScanned(const engine::Component* scannable) const { return false; }

    // Flight: the landable station the player ship is landed at (null in flight), and whether a
    // station is marked as the mission's start.
    virtual engine::Component* GetLandedAtStation() const { return nullptr; }
    virtual bool IsMissionStartStation(const engine::Component* station) const { return false; }
    // The station a landable-station surrogate lands at.
    virtual engine::Component* GetSurrogateStation(const engine::Component* surrogate) const { return nullptr; }

    // Non-player ships behind enemy-team targets.
    virtual bool HasShipController(const TargetIdentifier* target) const { return false; }
    virtual bool IsFleeing(const TargetIdentifier* target) const { return false; }
    virtual bool FleesOnHoldOff(const TargetIdentifier* target) const { return false; }
    virtual float GetActiveTimer(const TargetIdentifier* target) const { return 0.0f; }
    virtual void Flee(TargetIdentifier* target) {}
    virtual void DoDestroy(TargetIdentifier* target) {}

    // Tagging of taggable items.
    virtual void SetTaggable(engine::Component* taggable, bool taggableNow) {}
    virtual bool IsFullyTagged(const engine::Component* taggable) const { return false; }
    virtual void InstantTag(engine::Component* taggable) {}

    // The queen controller below an area instance.
    struct QueenParams {
        bool m_setActive = false, m_setOpen = false, m_doReleaseSpores = false, m_activateWormhole = false;
    };
    virtual void SetQueenParams(const engine::Component* areaInstance, const QueenParams& params) {}
    // Marks a reach-waypoint objective's task at its waypoint done.
    virtual void SetTaskAtWaypointComplete(engine::Component* objective) {}

    // The alert strip: an event's red alert with a timer and a progress bar (priority 50), set
    // or, with `shown` false, removed.
    struct EventAlert {
        std::string m_textKey;
        float m_timer = 0.0f;
        float m_progress = 1.0f;
    };
    virtual void ShowEventAlert(const engine::Component* owner, const EventAlert& alert, bool shown) {}
};
