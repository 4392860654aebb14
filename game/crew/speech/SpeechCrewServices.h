// What crew speech asks of the mission's crew: who the player crew are, their records, health,
// roles and stations, and the speaking mark on their in-mission controllers. Mission control's crew
// spawner answers it; until it does, a scene or a test installs its own. Outside a mission there is
// none and nobody speaks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSlot.h"
#include "game/ship/stations/ShipStations.h"

class CharacterAvatar;
class CrewMemberData;

class SpeechCrewServices : public engine::SlotMember<SpeechCrewServices> {
public:
    enum class SpeakerHealth { Normal, Incapacitated, Dead };

    virtual ~SpeechCrewServices() = default;

    // The mission's player crew characters, in spawn order.
    virtual std::vector<CharacterAvatar*> GetSpawnedCrew() const = 0;
    // The same into `out`, replacing what it held and keeping its storage, for callers that ask
    // during play.
    virtual void FillSpawnedCrew(std::vector<CharacterAvatar*>& out) const { out = GetSpawnedCrew(); }
    virtual bool IsCrewMember(const CharacterAvatar* avatar) const = 0;
    virtual CrewMemberData* GetCrewMemberData(const CharacterAvatar* avatar) const = 0;
    virtual CharacterAvatar* GetCrewFor(const CrewMemberData* crewman) const = 0;
    virtual SpeakerHealth GetHealth(const CharacterAvatar* avatar) const = 0;
    // Crew role type identifiers ("CrewRole_Engineer"); the secondary is empty when there is none.
    virtual std::string GetPrimaryRoleType(const CharacterAvatar* avatar) const = 0;
    virtual std::string GetSecondaryRoleType(const CharacterAvatar* avatar) const = 0;
    // The station the character sits at now, if any.
    virtual std::optional<ShipStations::StationType> GetCurrentStationType(const CharacterAvatar* avatar) const = 0;
    virtual void MarkAsSpeaking(CharacterAvatar* avatar, bool speaking) = 0;

    // The first active one in the loaded scenes, or null.
    static SpeechCrewServices* Find();
};
