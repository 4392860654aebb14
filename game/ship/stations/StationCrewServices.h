// What the crew stations ask of the layers above the ship: the seated character's abilities and
// skill boosts, lines said by a character, its at-station animation, the mission's crew and their
// health, fires on the ship's grid and the alert strip. The crew's link component answers it in
// the mission scene; without one every question gets the quiet answer (no abilities, no crew) and
// nothing is said, which is what tests of a station alone want.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Vector3.h"
#include "game/interface/localisation/ProcessedString.h"

class ComparableAsset;
class CrewSkillAbilityBool;
class InteractiveItemUser;
class ShipSystems;
class Station;
namespace engine {
class Component;
class Transform;
}  // namespace engine

// The crew speech lines the stations have their occupant say.
enum class StationSpeechLine : int {
    SkillReady,
    WeaponsNoPower,
    InspirationalSpeech,
    PowerPrioritySingle,
    PowerPriorityDouble,
    PowerBalanced,
    PowerBalancedNoGravity,
    PowerNoneOnSystem,
    SelfDestructInitiated,
    AbilityFighterSupport,
    AbilityCruiserSupport,
    FastestRoute,
    SafestRoute,
    OnlyRoute,
    ReachedDestination,
    FighterSpotted,
    FighterSpottedAndroid,
    EscapePodStart,
    EscapePodCancel,
    FinishedInMedbay,
    FinishedInMedbayWillReturn,
};

// One entry of the mission's alert strip, owned by the station that shows it.
struct StationAlert {
    std::string m_textKey;
    float m_colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool m_hasTimer = false;
    bool m_hasProgressBar = false;
    int m_priority = 0;
    float m_timeRemaining = 0.0f;
    float m_progress = 0.0f;
};

class StationCrewServices : public engine::SlotMember<StationCrewServices> {
public:
    virtual ~StationCrewServices() = default;

    // The character has the ability (a crew switch skill) through one of its roles.
    virtual bool HasAbility(const InteractiveItemUser* character, const ComparableAsset* ability) const {
        return false;
    }
    virtual bool HasSkill(const InteractiveItemUser* character, const CrewSkillAbilityBool* ability) const {
        return false;
    }
    // How much the character's roles improve a graded skill; 0 when none does.
    virtual float GetBoostForSkill(const InteractiveItemUser* character, const ComparableAsset* skill) const {
        return 0.0f;
    }
    // The character's accuracy boost from its gear.
    virtual float GetAccuracyBoost(const InteractiveItemUser* character) const { return 1.0f; }
    // The ability's level index (0 for the first level) and its title text.
    virtual int GetAbilityLevelIndex(const CrewSkillAbilityBool* ability) const { return 0; }
    virtual ProcessedStringPtr GetAbilityTitle(const CrewSkillAbilityBool* ability) const { return nullptr; }

    // The character says the line, with the texts put into its placeholders in order.
    virtual void Say(InteractiveItemUser* speaker, StationSpeechLine line,
                     const std::vector<ProcessedStringPtr>& insertText) {}
    // The seated character works its console this frame.
    virtual void SetAtStationSittingActive(InteractiveItemUser* character) {}

    // The mission's player crew, in spawn order, and what the pilot's heal looks at.
    virtual std::vector<InteractiveItemUser*> GetSpawnedCrew() const { return {}; }
    virtual bool IsHealthNormal(const InteractiveItemUser* character) const { return false; }
    virtual float GetCurrentHealthTotal(const InteractiveItemUser* character) const { return 0.0f; }
    virtual float GetStartingHealth(const InteractiveItemUser* character) const { return 0.0f; }
    virtual void Heal(InteractiveItemUser* character, float amount) {}

    // Away-team mode is on and the character belongs to the ship's own crew.
    virtual bool IsShipCrewDuringAwayTeam(const InteractiveItemUser* character) const { return false; }
    // The character's movement is carried by an escape pod at the transform (none: released).
    virtual void SetEscapePod(InteractiveItemUser* character, engine::Transform* attach) {}
    // On-board enemies leave a character hidden in a pod or locker alone.
    virtual void SetInEscapePod(InteractiveItemUser* character, bool inPod) {}

    // The character gets up from its station (not at once, going back nowhere).
    virtual void LeaveStation(InteractiveItemUser* character) {}
    // The character is ordered to use the station (a new contract there).
    virtual void OrderToStation(InteractiveItemUser* character, Station* station) {}
    // The medical bay's healing glow on the character, and its charred look fading (kept in 0..1).
    virtual void SetHealingFlash(InteractiveItemUser* character, bool on) {}
    virtual void ReduceCharredLook(InteractiveItemUser* character, float amount) {}

    // A level-0 fire on the ship's grid square holding the ship-local point.
    virtual void SpawnFire(const ShipSystems* ship, const engine::Vector3& shipLocalPosition) {}

    // The alert strip; a registered alert is read each frame until it is removed.
    virtual void RegisterActiveAlert(const StationAlert* alert) {}
    virtual void RemoveActiveAlert(const StationAlert* alert) {}

    // The first active one in the loaded scenes, else the quiet default.
    static StationCrewServices& Find();
};

// A station's cached look-up of the services: found again only once the one it held is gone.
class StationCrewServicesRef {
public:
    StationCrewServices& Get();

private:
    engine::Handle<engine::Component> m_found;
};
