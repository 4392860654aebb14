// The outpost's two objectives, made in code: its shield generators (listed from the start, a
// count of those down) and its reactor (listed only while exposed, a health bar). Losing the
// outpost's object any other way fails whatever is still in progress.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjective.h"

class MissionObjectiveCustomScripted;
class ReravidOutpost;

class ReravidOutpostObjectives : public engine::Component {
public:
    static constexpr const char* c_shieldsKey = "mission_objective_reravid_outpost_shields";
    static constexpr const char* c_reactorKey = "mission_objective_reravid_outpost_reactor";

    ReravidOutpostObjectives();
    ~ReravidOutpostObjectives() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The frame's refresh of both objectives.
    void Refresh();

    MissionObjectiveCustomScripted* GetShieldObjective() const { return m_destroyShieldGenerators.get(); }
    MissionObjectiveCustomScripted* GetReactorObjective() const { return m_destroyReactorCore.get(); }

    engine::Handle<ReravidOutpost> m_outpost;
    bool m_isOptional = false;
    OptionalObjectiveCompletion m_optionalCompletionReward;

    std::shared_ptr<MissionObjectiveCustomScripted> m_destroyShieldGenerators;
    std::shared_ptr<MissionObjectiveCustomScripted> m_destroyReactorCore;

private:
    void OnReactorExposed();
    void OnReactorProtected();
    void OnOutpostDestroyed();
};
