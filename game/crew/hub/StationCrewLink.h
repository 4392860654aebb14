// The crew's answer to what the ship's stations ask: abilities and skill boosts from the crew role
// catalogue, lines through the speech queue's fixed templates, the at-station animation, the
// mission's crew and their health, and fires on the ship's grid. One in the mission scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/ship/stations/StationCrewServices.h"

class CharacterAvatar;
class SpeechRequestTemplate;

class StationCrewLink : public engine::Component, public StationCrewServices {
public:
    static const SpeechRequestTemplate& GetTemplate(StationSpeechLine line);

    bool HasAbility(const InteractiveItemUser* character, const ComparableAsset* ability) const override;
    bool HasSkill(const InteractiveItemUser* character, const CrewSkillAbilityBool* ability) const override;
    float GetBoostForSkill(const InteractiveItemUser* character, const ComparableAsset* skill) const override;
    float GetAccuracyBoost(const InteractiveItemUser* character) const override;
    int GetAbilityLevelIndex(const CrewSkillAbilityBool* ability) const override;
    ProcessedStringPtr GetAbilityTitle(const CrewSkillAbilityBool* ability) const override;

    void Say(InteractiveItemUser* speaker, StationSpeechLine line,
             const std::vector<ProcessedStringPtr>& insertText) override;
    void SetAtStationSittingActive(InteractiveItemUser* character) override;

    std::vector<InteractiveItemUser*> GetSpawnedCrew() const override;
    bool IsHealthNormal(const InteractiveItemUser* character) const override;
    float GetCurrentHealthTotal(const InteractiveItemUser* character) const override;
    float GetStartingHealth(const InteractiveItemUser* character) const override;
    void Heal(InteractiveItemUser* character, float amount) override;
    void SetEscapePod(InteractiveItemUser* character, engine::Transform* attach) override;
    void LeaveStation(InteractiveItemUser* character) override;
    void OrderToStation(InteractiveItemUser* character, Station* station) override;
    void ReduceCharredLook(InteractiveItemUser* character, float amount) override;

    void SpawnFire(const ShipSystems* ship, const engine::Vector3& shipLocalPosition) override;
};
