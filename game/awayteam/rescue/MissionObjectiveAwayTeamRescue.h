// Rescue the people trapped on an away level. When the level starts each set-up entry puts a
// passenger at its spawn point and ties it to its release mechanism. The counts of rescued and
// dead only grow; all rescued completes it, all dead fails it, and so does the team going back
// aboard with anyone still out. A rare passenger who left by pod joins the crew afterwards.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/passengers/AwayTeamRescueTally.h"

namespace engine {
class Transform;
}
class AwayTeamMechanismRescueNPC;
class AwayTeamRescuablePassengerDefaultBehaviour;
class CharacterAvatar;
class RescuablePassengerGenerator;

class MissionObjectiveAwayTeamRescue : public MissionObjectiveBase, public AwayTeamRescueTally {
public:
    struct RescueSetup {
        void VisitFields(engine::FieldVisitor& v);
        engine::Handle<RescuablePassengerGenerator> m_passengerData;
        engine::Handle<engine::Transform> m_spawnPoint;
        engine::Handle<AwayTeamMechanismRescueNPC> m_releaseMechanism;
        bool m_canEscapeViaPod = true;
        float m_releaseDelay = 3.0f;
    };
    struct RescueTarget {
        engine::Handle<CharacterAvatar> m_avatar;
        engine::Handle<AwayTeamRescuablePassengerDefaultBehaviour> m_behaviour;
        bool m_rescued = false;
        bool m_escapePodRescue = false;
        // The spawner keeps the record for the run, so it outlives a passenger gone off in a pod.
        CrewMemberData* m_record = nullptr;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return m_rescueSetup.size() > 1 ? MissionObjectiveInProgressDisplayType::ObjectCount
                                        : MissionObjectiveInProgressDisplayType::Blank;
    }
    ProcessedStringPtr GetText() const override;
    int32_t GetProgressMaxValue() const override { return static_cast<int32_t>(m_rescueTargets.size()); }
    int32_t GetProgressValue() const override { return m_numRescued; }
    bool IsCompletionRequired() const override { return !m_isOptional; }
    bool CategoriseAsOptional() const override { return m_isOptional; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool isLandedAtBase) const override;
    CrewMemberData* GetRescuedCrew(bool isLandedAtBase) const override;
    AreaData* GetAssociatedArea() const override;
    bool CanHide() const override { return true; }

    const std::vector<RescueTarget>& GetRescueTargets() const { return m_rescueTargets; }
    int32_t GetNumDead() const { return m_numDead; }
    int32_t GetNumRescuedByEscapePod() const override;

    std::string m_objectiveText = "mission_objective_away_team_rescue_passenger";
    std::vector<RescueSetup> m_rescueSetup;
    bool m_isOptional = false;
    OptionalObjectiveCompletion m_optionalCompletionReward;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    void SpawnPassenger(const RescueSetup& setup, int index);

    std::vector<RescueTarget> m_rescueTargets;
    mutable ProcessedStringPtr m_cachedTextTitle;
    int32_t m_numDead = 0;
    int32_t m_numRescued = 0;
    bool m_hasBeenAwayTeam = false;
};
