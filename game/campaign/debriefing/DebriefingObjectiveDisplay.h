// One objective's line in the debriefing: its description, then success or failure, and on
// success the credits and research it pays, each paid into the campaign save as it appears.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class GameObject;
}
class DebriefingScreenController;
class TextSetter;

class DebriefingObjectiveDisplay : public engine::Component {
public:
    // Whole numbers with thousands grouped ("12,345").
    static std::string FormatAmount(int32_t value);
    // One reward of a line: its amount written, its hierarchy shown, and the amount paid into the
    // campaign (credits or research) as it shows.
    enum class Reward { Credits, Research };
    static void ShowReward(const engine::Handle<TextSetter>& value, const engine::Handle<engine::GameObject>& hierarchy,
                           int32_t amount, Reward kind);

    void VisitFields(engine::FieldVisitor& v) override;

    engine::Routine DoStatus(ProcessedStringPtr description, bool success, int32_t researchReward, int32_t fundsReward,
                             DebriefingScreenController& dsc);

    engine::Handle<TextSetter> m_descriptionText;
    engine::Handle<engine::GameObject> m_successHierarchy;
    engine::Handle<engine::GameObject> m_failureHierarchy;
    float m_preDisplayTime = 2.0f;
    float m_postDisplayTime = 2.0f;
    float m_rewardsDelay = 0.5f;
    engine::Handle<engine::GameObject> m_backgroundToHide;
    engine::Handle<engine::GameObject> m_rewardsResearchHierarchy;
    engine::Handle<engine::GameObject> m_rewardsCreditsHierarchy;
    engine::Handle<TextSetter> m_researchValue;
    engine::Handle<TextSetter> m_creditsValue;
};
