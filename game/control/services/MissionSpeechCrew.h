// The running mission's crew as crew speech sees it: the crew spawner's characters, their records,
// health, roles and stations, and the speaking mark on their in-mission controllers.
#pragma once

#include "engine/core/Component.h"
#include "game/crew/speech/SpeechCrewServices.h"

class MissionSpeechCrew : public engine::Component, public SpeechCrewServices {
public:
    std::vector<CharacterAvatar*> GetSpawnedCrew() const override;
    void FillSpawnedCrew(std::vector<CharacterAvatar*>& out) const override;
    bool IsCrewMember(const CharacterAvatar* avatar) const override;
    CrewMemberData* GetCrewMemberData(const CharacterAvatar* avatar) const override;
    CharacterAvatar* GetCrewFor(const CrewMemberData* crewman) const override;
    SpeakerHealth GetHealth(const CharacterAvatar* avatar) const override;
    std::string GetPrimaryRoleType(const CharacterAvatar* avatar) const override;
    std::string GetSecondaryRoleType(const CharacterAvatar* avatar) const override;
    std::optional<ShipStations::StationType> GetCurrentStationType(const CharacterAvatar* avatar) const override;
    void MarkAsSpeaking(CharacterAvatar* avatar, bool speaking) override;
};
