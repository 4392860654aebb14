/*
 * Turns a crew member's role record into the texts, bar and skill lines of one panel.
 * SetUpForCrewMember and OnEnable both end in Refresh, which throws away the old lines and
 * rebuilds everything from the member's current data. What to show is worked out by two static
 * functions without panel state, ViewOf for the level part and LinesFor for the skills; ShowLevel
 * and MakeLine then put their results on screen. The created line objects are tracked in
 * m_createdObjects so that the next Refresh can remove them.
 */
#include "game/campaign/training/CrewTrainingSkillDisplayPanel.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/training/CrewTrainingSkillAbilityDisplay.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/widgets/ScalingProgressBar.h"

VX_REGISTER_COMPONENT(CrewTrainingSkillDisplayPanel);

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<TextSetter>& target, ProcessedStringPtr text) {
    if (TextSetter* t = target.Get()) t->SetText(std::move(text));
}
}  // namespace

// The catalogue counts levels from 0 and the view from 1. With the spans 100, 200, 300 and 150, an
// experience of 150 is catalogue level 1: shown as level 2, next 3, 50 of 200 and a bar at 0.25.
CrewTrainingSkillDisplayPanel::LevelView CrewTrainingSkillDisplayPanel::ViewOf(const CrewRoleCatalogue& roles,
                                                                               int32_t xp) {
    LevelView view;
    const int32_t level = roles.GetLevelZeroBased(xp);
    view.level = level + 1;
    view.top = level == roles.GetMaxLevel();
    // At the top level there is no span to divide by, so the bar is set full by hand and the two
    // experience numbers keep their zeros. The next level must be set to 0 because the struct
    // starts it at 2.
    if (view.top) {
        view.next = 0;
        view.progress = 1.0f;
        return view;
    }
    view.next = level + 2;
    view.xpInLevel = roles.GetCurrentLevelXP(xp);
    view.xpSpan = roles.GetCurrentLevelXPMax(xp);
    view.progress = roles.GetLevelProgress(xp);
    return view;
}

// Keeps the order of the list it is given and drops null entries. The result points at the
// caller's skills and does not own them.
std::vector<CrewTrainingSkillDisplayPanel::SkillLine> CrewTrainingSkillDisplayPanel::LinesFor(
    const std::vector<CrewSkillAbilityBool*>& skills, int32_t levelZeroBased, SaveData::TaggingMode tagging) {
    std::vector<SkillLine> lines;
    for (const CrewSkillAbilityBool* skill : skills) {
        if (!skill) continue;
        // Tagging skills mean nothing while the game tags for the player.
        if (skill->IsTaggingRelatedSkill() && tagging != SaveData::TaggingMode::Classic) continue;
        // Zero-based level 1 is shown as level 2, so a skill for level 3 is locked (2 < 3); at
        // zero-based level 2 it opens (3 < 3 is false). The sum is done in 64 bits so that adding
        // 1 cannot overflow.
        lines.push_back({skill, int64_t{levelZeroBased} + 1 < skill->GetUnlockLevel1Based()});
    }
    return lines;
}

void CrewTrainingSkillDisplayPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skillIndex", m_skillIndex);
    engine::Field(v, "m_skillEquippedHierarchy", m_skillEquippedHierarchy);
    engine::Field(v, "m_noSkillEquippedHierarchy", m_noSkillEquippedHierarchy);
    engine::Field(v, "m_crewRoleTitle", m_crewRoleTitle);
    engine::Field(v, "m_crewRoleDescription", m_crewRoleDescription);
    engine::Field(v, "m_crewRoleIcon", m_crewRoleIcon);
    engine::Field(v, "m_scrollableArea", m_scrollableArea);
    engine::Field(v, "m_verticalLayout", m_verticalLayout);
    engine::Field(v, "m_abilityTemplate", m_abilityTemplate);
    engine::Field(v, "m_levelNumberText", m_levelNumberText);
    engine::Field(v, "m_levelNumberNextText", m_levelNumberNextText);
    engine::Field(v, "m_xpText", m_xpText);
    engine::Field(v, "m_currentLevelProgress", m_currentLevelProgress);
}

// Changes made to the member while the panel was hidden show up here, since everything is read
// again. Before a member has been set there is nothing to rebuild.
void CrewTrainingSkillDisplayPanel::OnEnable() {
    if (m_crewMember) Refresh();
}

void CrewTrainingSkillDisplayPanel::OnDestroy() { m_createdObjects.clear(); }

// nullptr is allowed and leads to the "no role" look with no lines. The pointer is borrowed and
// read again on each later Refresh, so the member must stay alive or be replaced here first.
void CrewTrainingSkillDisplayPanel::SetUpForCrewMember(CrewMemberData* cmd) {
    m_crewMember = cmd;
    Refresh();
}

// The layout keeps a list of its own, which is emptied along with the handles so that rebuilt
// lines do not queue up behind the old ones. Lines that have already gone are skipped.
void CrewTrainingSkillDisplayPanel::ClearLines() {
    for (const auto& handle : m_createdObjects)
        if (engine::GameObject* line = handle.Get()) engine::Runtime::Current().Destroy(line);
    m_createdObjects.clear();
    if (VerticalLayout* layout = m_verticalLayout.Get()) layout->ClearList(false);
}

// Without the catalogue there is no level table to read, so the level texts and the bar are left
// as they are.
void CrewTrainingSkillDisplayPanel::ShowLevel(const CrewMemberRoleData& role) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (!roles) return;
    const LevelView view = ViewOf(*roles, role.GetXP());
    m_levelNumber.SetValue(view.level);
    SetText(m_levelNumberText, m_levelNumber.GetProcessed());
    if (view.top) {
        // The panel is reused from member to member, so the texts must be blanked here; otherwise
        // the numbers of the member shown before would stay beside the full bar.
        SetText(m_levelNumberNextText, ProcessedString::Make(u""));
        SetText(m_xpText, ProcessedString::Make(u""));
    } else {
        m_levelNumberNext.SetValue(view.next);
        SetText(m_levelNumberNextText, m_levelNumberNext.GetProcessed());
        // Both numbers are formatted first and then fill the two places of the translated text,
        // which leaves the wording and order to the language data.
        ProcessedLanguageDataHelpers::ProcessedLanguageInt within(view.xpInLevel, "{0:N0}", true);
        ProcessedLanguageDataHelpers::ProcessedLanguageInt span(view.xpSpan, "{0:N0}", true);
        SetText(m_xpText, campaign_context::Text(c_xpFormatKey, {within.GetProcessed(), span.GetProcessed()}));
    }
    if (ScalingProgressBar* bar = m_currentLevelProgress.Get()) bar->SetValue(view.progress);
}

// Without a layout the line hangs directly under the panel's own object. Without content or a
// template no line is made, and the rest of the panel still works.
void CrewTrainingSkillDisplayPanel::MakeLine(const SkillLine& line) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    VerticalLayout* layout = m_verticalLayout.Get();
    if (!content || !m_abilityTemplate) return;
    engine::GameObject* parent = layout ? &layout->GetGameObject() : &GetGameObject();
    engine::GameObject* object = content->Instantiate(*m_abilityTemplate, parent, GetGameObject().GetScene());
    if (!object) return;
    object->SetActive(true);
    // Recorded before the display component is looked up, so ClearLines also removes an object
    // that turns out to have none.
    m_createdObjects.emplace_back(object);
    if (layout) layout->AddChild(*object);
    if (auto* display = object->GetComponent<CrewTrainingSkillAbilityDisplay>()) {
        if (line.locked)
            display->SetLocked(*line.skill);
        else
            display->SetUpForSkill(*line.skill);
    }
}

// The old lines go first, before the early return, so a member without this role does not keep the
// skills of the one shown before.
void CrewTrainingSkillDisplayPanel::Refresh() {
    ClearLines();
    const CrewMemberRoleData* role = nullptr;
    if (m_crewMember) role = m_skillIndex == 0 ? m_crewMember->GetRolePrimary() : m_crewMember->GetRoleSecondary();
    Show(m_skillEquippedHierarchy, role != nullptr);
    Show(m_noSkillEquippedHierarchy, role == nullptr);
    if (!role) return;

    // The type is null when the catalogue is absent or does not know the role. The title and icon
    // then use placeholders, the description is blank and no skill lines are made, but ShowLevel
    // still runs because it needs only the experience.
    CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    CrewRoleTypeData* type = roles ? roles->GetCrewRole(role->GetRoleType()) : nullptr;
    // A save from another version may name a role this one has not got: the crew card's placeholder.
    if (engine::Sprite* icon = m_crewRoleIcon.Get())
        icon->SetSprite(type ? type->GetMediumIcon() : BattleStationCrewInfoPanel::c_unknownRoleIcon);
    SetText(m_crewRoleTitle,
            campaign_context::Text(type ? type->GetNamedTextTitle() : BattleStationCrewInfoPanel::c_unknownRoleTitle));
    SetText(m_crewRoleDescription,
            type ? campaign_context::Text(type->GetNamedTextDescription()) : ProcessedString::Make(u""));
    ShowLevel(*role);

    // The scroll area is reset before the lines are added and measured again after the last one,
    // so that its bounds cover the new content.
    if (ScrollableArea* area = m_scrollableArea.Get()) area->ResetForRepopulate();
    if (type && roles) {
        const SaveData* save = campaign_context::CurrentSave();
        // With no current save the mode falls back to Classic, which keeps the tagging skills in
        // the list.
        const SaveData::TaggingMode tagging = save ? save->GetTaggingMode() : SaveData::TaggingMode::Classic;
        for (const SkillLine& line :
             LinesFor(type->GetSkillAbilities(), roles->GetLevelZeroBased(role->GetXP()), tagging))
            MakeLine(line);
    }
    if (ScrollableArea* area = m_scrollableArea.Get()) area->RefreshBounds();
}
