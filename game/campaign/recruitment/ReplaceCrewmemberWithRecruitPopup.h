// The question a recruit into a held role asks: which crew member of that role leaves for the
// recruit. The one-member form states both levels and can be confirmed at once; the two- and
// three-choice forms keep the confirm button off until a member is picked. Cancel dismisses and
// changes nothing.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

class CrewMemberData;
class CrewRoleTypeDataBase;
class TextSetter;
class TwoStateButton;
class UISelectable;

class ReplaceCrewmemberWithRecruitPopup : public engine::Component {
public:
    using Submit = std::function<void(CrewMemberData*)>;
    static constexpr const char* c_singleKey = "recruitment_role_filled_body";
    static constexpr const char* c_compareKey = "recruitment_select_replacement_crewmember_description";

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDestroy() override;

    void Setup(CrewMemberData& replaceWith, CrewMemberData& choiceA, ProcessedStringPtr levelA,
               ProcessedStringPtr levelB, const CrewRoleTypeDataBase& role, Submit submitCallback);
    void Setup(CrewMemberData& replaceWith, CrewMemberData& choiceA, CrewMemberData& choiceB, Submit submitCallback);
    void Setup(CrewMemberData& replaceWith, CrewMemberData& choiceA, CrewMemberData& choiceB, CrewMemberData& choiceC,
               Submit submitCallback);

    void Select(CrewMemberData* member);
    CrewMemberData* GetSelected() const { return m_selected; }

    engine::Handle<TextSetter> m_descriptionText;
    engine::Handle<TwoStateButton> m_replaceWithPanel;
    engine::Handle<TwoStateButton> m_firstChoice;
    engine::Handle<TwoStateButton> m_secondChoice;
    engine::Handle<TwoStateButton> m_thirdChoiceOptional;
    engine::Handle<UISelectable> m_confirmButton;
    engine::Handle<UISelectable> m_cancelButton;

private:
    void SetUpChoices(CrewMemberData& replaceWith, std::vector<CrewMemberData*> choices, Submit submitCallback);
    void ShowPanel(const engine::Handle<TwoStateButton>& panel, CrewMemberData* member, bool selectable);
    void Unsubscribe();

    CrewMemberData* m_selected = nullptr;
    std::vector<CrewMemberData*> m_choices;
    Submit m_submit;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_subscriptions;
};
