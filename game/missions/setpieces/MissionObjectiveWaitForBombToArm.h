// Waiting by the antimatter bomb until it has armed: done once it is armed, failed should the ship
// leave the area it was in when first asked before then.
#pragma once

#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class AntimatterBomb;

class MissionObjectiveWaitForBombToArm : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_wait_for_bomb_armed";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void RunUpdateCheck() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    bool IsCompletionRequired() const override { return true; }
    bool CanHide() const override { return true; }

    engine::Handle<AntimatterBomb> m_bomb;

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override;

private:
    bool m_success = false;
    bool m_failed = false;
    mutable AreaData* m_cachedArea = nullptr;
    ProcessedStringPtr m_cachedText;
};
