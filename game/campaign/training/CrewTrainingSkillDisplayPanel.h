// One of a crew member's two roles on the training screen and the crew page: the role's icon,
// title and description, its level and the next, the experience within the level and its bar,
// and a line per skill of the role, locked until the member reaches the skill's level. Skills
// for tagging are left out unless the campaign tags by hand. Index 0 shows the primary role,
// any other the secondary role, or the look for "no role" when the member has none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine
class CrewMemberData;
class CrewMemberRoleData;
class CrewRoleCatalogue;
class CrewSkillAbilityBool;
class ScalingProgressBar;
class ScrollableArea;
class TextSetter;
class VerticalLayout;

class CrewTrainingSkillDisplayPanel : public engine::Component {
public:
    static constexpr const char* c_xpFormatKey = "util_formatting_x_of_y";

    // What the level part shows for an experience total, levels counted from 1.
    struct LevelView {
        int32_t level = 1;
        int32_t next = 2;
        bool top = false;       // no next level, no experience text, a full bar
        int32_t xpInLevel = 0;  // the experience within the level
        int32_t xpSpan = 0;     // the level's span
        float progress = 0.0f;
        bool operator==(const LevelView&) const = default;
    };
    static LevelView ViewOf(const CrewRoleCatalogue& roles, int32_t xp);

    struct SkillLine {
        const CrewSkillAbilityBool* skill = nullptr;
        bool locked = false;
        bool operator==(const SkillLine&) const = default;
    };
    // The lines for a role's skills in level order at a zero-based level.
    static std::vector<SkillLine> LinesFor(const std::vector<CrewSkillAbilityBool*>& skills, int32_t levelZeroBased,
                                           SaveData::TaggingMode tagging);

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetUpForCrewMember(CrewMemberData* cmd);
    void Refresh();
    const std::vector<engine::Handle<engine::GameObject>>& GetCreatedObjects() const { return m_createdObjects; }
    CrewMemberData* GetCrewMember() const { return m_crewMember; }

    int32_t m_skillIndex = 0;
    engine::Handle<engine::GameObject> m_skillEquippedHierarchy;
    engine::Handle<engine::GameObject> m_noSkillEquippedHierarchy;
    engine::Handle<TextSetter> m_crewRoleTitle;
    engine::Handle<TextSetter> m_crewRoleDescription;
    engine::Handle<engine::Sprite> m_crewRoleIcon;
    engine::Handle<ScrollableArea> m_scrollableArea;
    engine::Handle<VerticalLayout> m_verticalLayout;
    engine::Template* m_abilityTemplate = nullptr;
    engine::Handle<TextSetter> m_levelNumberText;
    engine::Handle<TextSetter> m_levelNumberNextText;
    engine::Handle<TextSetter> m_xpText;
    engine::Handle<ScalingProgressBar> m_currentLevelProgress;

private:
    void ClearLines();
    void ShowLevel(const CrewMemberRoleData& role);
    void MakeLine(const SkillLine& line);

    CrewMemberData* m_crewMember = nullptr;
    std::vector<engine::Handle<engine::GameObject>> m_createdObjects;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumber;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumberNext;
};
