// The recruitment room's screen at the home base, with three tabs: Recruit (new people for the
// roles the crew lacks, kept in the campaign save so the same recruits wait between visits),
// Rescued (crew rescued on missions or dismissed, in pages of three) and Import (the earlier
// game's crew). Up to three candidates walk in and stand in a row; selecting one brings it to the
// camera and into the summary panel, whose recruit button hires it. Every recruitment is saved
// at once and the hub's crew characters follow.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveDataRecords.h"
#include "game/frame/pools/PoolTemplate.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class Animator;
class Template;
class Transform;
}  // namespace engine
class BattleStationCrewPanel;
class CharacterAvatar;
class CrewMemberData;
class LayoutGrid;
class NavMeshArea;
class RecruitmentCrewInfoPanel;
class TextSetter;
class TwoStateButton;
class UIInteractionFilterHookToEvent;
class UIInteractionFilterSelectCrewGamepadBattlestation;
class UISelectable;

class RecruitmentScreenController : public engine::Component {
public:
    static constexpr int32_t c_pageSize = 3;
    static constexpr const char* c_groupTextKey = "recruitment_label_current_group";

    struct Pairing {
        engine::Handle<CharacterAvatar> m_avatar;
        CrewMemberData* m_data = nullptr;                 // owned by the save's lists or the import list
        engine::Handle<BattleStationCrewPanel> m_button;  // the candidate's crew panel
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    // The row is cleared: records it shows may leave the lists while the room is away (a full
    // rescue list makes room), so the candidates walk in again on the next visit.
    void OnDisable() override;
    void OnDestroy() override;

    void SetTab(int32_t index, bool willSave);
    void TabInDirection(int32_t direction);
    void OnSelectRecruit(CrewMemberData* cmd);
    // Brings the save's recruit list in line with the roles the crew lacks; answers whether it
    // changed. Saves a change unless `willSave` (the caller saves).
    bool UpdateRoles(bool willSave);
    void SpawnAvatarsDefault(bool willSave);
    void SpawnFromList(const CrewList& list, int32_t page);
    // The page clamped to the last one that holds crew, pages being groups of three.
    static int32_t UpdatePage(size_t count, int32_t currentPage);
    // The page after `page`, wrapping round.
    static int32_t NextPage(size_t count, int32_t page);
    void ShowNextRescuedPage();
    void UpdateNextGroupText();
    void PreRecruitCrewMember(CrewMemberData* cmd);
    void OnRecruitCrewMember(CrewMemberData* cmd);
    std::vector<BattleStationCrewPanel*> GetAllPanels() const;
    // The candidate panels' hint that a controller is picking among them.
    void SetSelectBump(bool isOn);

    const std::vector<Pairing>& GetCurrentRecruits() const { return m_currentRecruits; }
    const Pairing* GetForwardRecruit() const;
    int32_t GetCurrentTabIndex() const { return m_currentTabIndex; }
    int32_t GetRescuedPage() const { return m_currentRescuedCyclePage; }
    const CrewList& GetImportCrew() const { return m_importCrew; }

    engine::Handle<RecruitmentCrewInfoPanel> m_recruitmentSummary;
    engine::Template* m_recruitTemplate = nullptr;
    std::vector<engine::Handle<engine::Transform>> m_recruitStandPositions;
    std::vector<engine::Handle<engine::Transform>> m_recruitEnterPosition;
    engine::Handle<engine::Transform> m_focusPosition;
    engine::Handle<engine::Transform> m_recruitSuccessPosition;
    engine::Handle<engine::Transform> m_recruitLeavePosition;
    engine::Handle<NavMeshArea> m_navMeshArea;
    int32_t m_maxRecruits = 3;
    // The candidates' crew cards come from an object pool: the row is refilled on every visit.
    PoolTemplate m_recruitPanelTemplate;
    engine::Handle<LayoutGrid> m_recruitSelectionLayout;
    std::vector<engine::Handle<TwoStateButton>> m_modeTabs;
    engine::Handle<UIInteractionFilterSelectCrewGamepadBattlestation> m_controlsInput;
    engine::Handle<UIInteractionFilterHookToEvent> m_backButton;
    engine::Handle<UIInteractionFilterHookToEvent> m_rightTrigger;
    engine::Handle<UIInteractionFilterHookToEvent> m_leftTrigger;
    std::vector<engine::Handle<UISelectable>> m_cycleGroupButtons;
    engine::Handle<engine::GameObject> m_nextGroupHierarchy;
    engine::Handle<TextSetter> m_nextGroupText;
    engine::Handle<engine::Animator> m_recruitPanelsBump;
    engine::Handle<engine::GameObject> m_rareTutorial;
    engine::Handle<engine::GameObject> m_legendaryTutorial;

private:
    void SpawnFromCrewMemberData(CrewMemberData& cmd);
    void Remove(size_t index, bool success);
    void WalkTo(const Pairing& p, engine::Transform* node, bool cancelOthers);
    void RepositionLayout();
    void DropPanel(BattleStationCrewPanel* panel);
    void LoadImportCrew();
    void SaveCampaign();
    bool IsTabInteractive(int32_t index) const;

    std::vector<Pairing> m_currentRecruits;
    CrewMemberData* m_currentlyForwardRecruit = nullptr;
    int32_t m_currentTabIndex = 0;
    int32_t m_currentRescuedCyclePage = 0;
    CrewList m_importCrew;
    // Records that left the lists while a character may still read them: recruits whose role is
    // no longer offered, earlier import lists.
    CrewList m_departed;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_nextGroupLowText;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_nextGroupHighText;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_nextGroupOfText;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_subscriptions;
    std::vector<std::pair<engine::Handle<BattleStationCrewPanel>, engine::SubscriptionId>> m_panelSubscriptions;
    std::vector<std::pair<engine::Handle<UIInteractionFilterHookToEvent>, engine::SubscriptionId>> m_hookSubscriptions;
    engine::SubscriptionId m_preRecruitSubscription = 0;
    engine::SubscriptionId m_recruitSubscription = 0;
    engine::SubscriptionId m_padDeselectSubscription = 0;
};
