// One entry of the in-mission objective list: the objective's text and, by its display type, a
// count ("2/5"), a time ("1:05") or a bar while it runs, and a tick or a cross once it is done.
// It only reads its objective, which it keeps alive while shown.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

class MissionObjective;
class ScalingProgressBar;
class TextSetter;

class MissionObjectiveDisplay : public engine::Component {
public:
    MissionObjectiveDisplay();
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetUp(std::shared_ptr<MissionObjective> objective);
    void Refresh();
    const MissionObjective* GetObjective() const { return m_missionObjective.get(); }

    engine::Handle<TextSetter> m_objectiveDescription;
    engine::Handle<engine::GameObject> m_failHierarchy;
    engine::Handle<engine::GameObject> m_successHierarchy;
    engine::Handle<ScalingProgressBar> m_healthBar;
    engine::Handle<TextSetter> m_objectCountText;

private:
    std::shared_ptr<MissionObjective> m_missionObjective;
    ProcessedLanguageDataHelpers::ProcessedLanguageTime m_timeDisplay;
};
