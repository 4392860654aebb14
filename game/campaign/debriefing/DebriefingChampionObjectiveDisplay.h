// The debriefing's line for an enemy champion met in the mission: its name and portrait, defeated
// or escaped, and when defeated the credits and research its defeat pays.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine
class DebriefingScreenController;
class ReravidChampionData;
class TextSetter;

class DebriefingChampionObjectiveDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // A champion unknown to this content (an older save) shows a placeholder name.
    engine::Routine DoShowStatus(const ReravidChampionData* forChampion, DebriefingScreenController& dbs,
                                 bool isDefeated, int32_t fundsReward, int32_t researchReward);

    engine::Handle<TextSetter> m_fullName;
    engine::Handle<engine::GameObject> m_defaultHierarchy;
    engine::Handle<engine::GameObject> m_defeatedHierarchy;
    engine::Handle<engine::GameObject> m_escapedHierarchy;
    float m_preShowDelay = 0.5f;
    float m_postShowDelay = 0.5f;
    engine::Handle<engine::Renderer> m_portraitRenderer;
    engine::Handle<engine::GameObject> m_rewardsResearchHierarchy;
    engine::Handle<engine::GameObject> m_rewardsCreditsHierarchy;
    engine::Handle<TextSetter> m_researchValue;
    engine::Handle<TextSetter> m_creditsValue;
    float m_rewardsDelay = 0.5f;
};
