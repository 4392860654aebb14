// The recruitment screen's summary: the crew's role diagram for each crew size (a slot per place,
// filled, empty or waiting for the selected recruit), the selected recruit's name, level and role
// description, and the recruit button. Recruiting into a missing role is direct; into a held role
// a popup asks which member the recruit replaces, and that member is gone for good. The caller
// saves the campaign once a recruitment is done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveDataRecords.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class Template;
}
class CrewMemberData;
class CrewRoleTypeDataBase;
class TextSetter;
class TwoStateButton;
class UISelectable;

// One place of the role diagram: the `m_roleIndex`-th holder (from 0) of its role.
class RecruitmentCrewRoleSlotInfo : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetState(const CrewList& allCrew, const CrewMemberData* currentlySelected);

    CrewRoleTypeDataBase* m_roleToFill = nullptr;
    int32_t m_roleIndex = 0;
    engine::Handle<engine::GameObject> m_emptyHieararchy;
    engine::Handle<engine::GameObject> m_filledHierarchy;
    engine::Handle<engine::GameObject> m_selectedHierarchy;
    // The holder's name (the slot's crew panel).
    engine::Handle<TextSetter> m_crewInfoPanel;
};

class RecruitmentCrewInfoPanel : public engine::Component {
public:
    enum class Mode : int32_t { Recruit = 0, Rescued = 1, Import = 2 };
    static constexpr const char* c_noPlaceTitleKey = "recruitment_no_place_title";
    static constexpr const char* c_noPlaceBodyKey = "recruitment_no_place_body";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void SetSelected(CrewMemberData* recruit, Mode importMode);
    void Refresh();
    void RecruitCurrent();
    void DoModeUpdate(CrewMemberData& recruit);
    CrewMemberData* GetSelected() const { return m_selectedRecruit; }
    // Where the Import tab's members live (the screen owns them).
    void SetImportList(CrewList* list) { m_importList = list; }

    // The required roles of the current crew size less one occurrence of each member's primary
    // role, in the required order (by identifier name).
    static std::vector<const CrewRoleTypeDataBase*> MissingRoles(const CrewList& crew);
    // Whether the current crew size has a place for the role at all.
    static bool IsRoleRequired(const std::string& roleIdentifier);

    engine::Event<CrewMemberData*> PreRecruitCrewMember;
    engine::Event<CrewMemberData*> OnRecruitCrewMember;
    // Members replaced by a recruit, kept until the screen goes: their hub characters may still
    // read them until the crew spawner's next refresh has dropped them.
    CrewList m_replacedMembers;

    engine::Handle<TextSetter> m_roleDescriptionArea;
    engine::Handle<TextSetter> m_selectedNameText;
    engine::Handle<TextSetter> m_selectedLevelText;
    engine::Template* m_singleCrewPopup = nullptr;
    engine::Template* m_compareCrewPopup = nullptr;
    engine::Template* m_compareCrewPopupThree = nullptr;
    std::vector<engine::Handle<RecruitmentCrewRoleSlotInfo>> m_roleSlots;
    std::vector<engine::Handle<RecruitmentCrewRoleSlotInfo>> m_roleSlotsIncreased;
    engine::Handle<engine::GameObject> m_recruitSelected;
    engine::Handle<UISelectable> m_recruitButton;
    engine::Handle<engine::GameObject> m_normalSizeCrewHierarchy;
    engine::Handle<engine::GameObject> m_increasedSizeCrewHierarchy;

private:
    void Recruit(CrewMemberData* recruit, const CrewMemberData* replaced);

    CrewMemberData* m_selectedRecruit = nullptr;
    Mode m_importMode = Mode::Recruit;
    CrewList* m_importList = nullptr;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumberA;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_levelNumberB;
    engine::SubscriptionId m_recruitSubscription = 0;
};
