/*
 * Runs the recruitment screen as a row of candidates, each tying a member's data to a walking
 * avatar and a selection panel. SetTab is the hub: it clears the selection, picks the list of the
 * tab and lets SpawnFromList bring the row in line with it. OnSelectRecruit sends one candidate
 * forward and passes it to the summary panel, whose two events come back here to equip a new
 * recruit and to tidy up afterwards. The row holds plain pointers into lists owned elsewhere, so
 * members dropped from a list are parked in m_departed instead of being destroyed. A candidate's
 * index in the row decides where it stands.
 */
#include "game/campaign/recruitment/RecruitmentScreenController.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/UIInteractionFilterSelectCrewGamepadBattlestation.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/difficulty/GameDifficultySettings.h"
#include "game/campaign/recruitment/RecruitmentCrewInfoPanel.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/health/CharacterInstructionDestroySelf.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterInstructionFaceDirection.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewEquipmentSetUpBase.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/import/BrastovaneSaveImporterCrewSelect.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

VX_REGISTER_COMPONENT(RecruitmentScreenController);

namespace {
constexpr float c_faceBlendSpeed = 5.0f;
constexpr float c_faceBlendSecondsMax = 2.5f;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

std::string PrimaryRole(const CrewMemberData& cmd) {
    const CrewMemberRoleData* role = cmd.GetRolePrimary();
    return role ? role->GetRoleType() : std::string();
}

// Gives null past the end of the nodes, which the callers take as having nowhere to go, so a row
// longer than the placed nodes does no harm.
engine::Transform* At(const std::vector<engine::Handle<engine::Transform>>& nodes, size_t index) {
    return index < nodes.size() ? nodes[index].Get() : nullptr;
}

// Stands in for the lists of an absent save, so that the spawning code simply empties the row.
const CrewList& NoCrew() {
    static const CrewList c_none;
    return c_none;
}
}  // namespace

void RecruitmentScreenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_recruitmentSummary", m_recruitmentSummary);
    engine::Field(v, "m_recruitTemplate", m_recruitTemplate);
    engine::Field(v, "m_recruitStandPositions", m_recruitStandPositions);
    engine::Field(v, "m_recruitEnterPosition", m_recruitEnterPosition);
    engine::Field(v, "m_focusPosition", m_focusPosition);
    engine::Field(v, "m_recruitSuccessPosition", m_recruitSuccessPosition);
    engine::Field(v, "m_recruitLeavePosition", m_recruitLeavePosition);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
    engine::Field(v, "m_maxRecruits", m_maxRecruits);
    engine::Field(v, "m_recruitPanelTemplate", m_recruitPanelTemplate);
    engine::Field(v, "m_recruitSelectionLayout", m_recruitSelectionLayout);
    engine::Field(v, "m_modeTabs", m_modeTabs);
    engine::Field(v, "m_controlsInput", m_controlsInput);
    engine::Field(v, "m_backButton", m_backButton);
    engine::Field(v, "m_rightTrigger", m_rightTrigger);
    engine::Field(v, "m_leftTrigger", m_leftTrigger);
    engine::Field(v, "m_cycleGroupButtons", m_cycleGroupButtons);
    engine::Field(v, "m_nextGroupHierarchy", m_nextGroupHierarchy);
    engine::Field(v, "m_nextGroupText", m_nextGroupText);
    engine::Field(v, "m_recruitPanelsBump", m_recruitPanelsBump);
    engine::Field(v, "m_rareTutorial", m_rareTutorial);
    engine::Field(v, "m_legendaryTutorial", m_legendaryTutorial);
}

// Connects the screen to its summary, tabs, buttons and pad filters. Each subscription is stored
// with a handle to its source, because OnDestroy has to undo them all and some sources may be gone
// by then.
void RecruitmentScreenController::Awake() {
    if (RecruitmentCrewInfoPanel* summary = m_recruitmentSummary.Get()) {
        m_preRecruitSubscription =
            summary->PreRecruitCrewMember.Subscribe([this](CrewMemberData* cmd) { PreRecruitCrewMember(cmd); });
        m_recruitSubscription =
            summary->OnRecruitCrewMember.Subscribe([this](CrewMemberData* cmd) { OnRecruitCrewMember(cmd); });
        // The summary gets the address of this very list and takes imported recruits straight out
        // of it, so the list has to be refilled in place, and OnDestroy has to withdraw the
        // pointer.
        summary->SetImportList(&m_importCrew);
    }
    // The position in m_modeTabs is the tab's index: 0 shows the recruits, 1 the rescued, and a
    // higher one the imported crew. The index is captured by value, as the loop variable is gone
    // when the click comes.
    for (size_t i = 0; i < m_modeTabs.size(); ++i)
        if (TwoStateButton* tab = m_modeTabs[i].Get())
            m_subscriptions.emplace_back(tab,
                                         tab->OnClick.Subscribe([this, i] { SetTab(static_cast<int32_t>(i), false); }));
    for (const auto& button : m_cycleGroupButtons)
        if (UISelectable* b = button.Get())
            m_subscriptions.emplace_back(b, b->OnClick.Subscribe([this] { ShowNextRescuedPage(); }));
    auto hook = [this](const engine::Handle<UIInteractionFilterHookToEvent>& filter, std::function<void()> action) {
        if (UIInteractionFilterHookToEvent* f = filter.Get())
            m_hookSubscriptions.emplace_back(f, f->OnAction.Subscribe(std::move(action)));
    };
    hook(m_backButton, [this] { OnSelectRecruit(nullptr); });
    hook(m_rightTrigger, [this] { TabInDirection(1); });
    hook(m_leftTrigger, [this] { TabInDirection(-1); });
    if (UIInteractionFilterSelectCrewGamepadBattlestation* pad = m_controlsInput.Get())
        m_padDeselectSubscription = pad->OnDeselect.Subscribe([this] { OnSelectRecruit(nullptr); });
}

void RecruitmentScreenController::SetSelectBump(bool isOn) {
    if (engine::Animator* bump = m_recruitPanelsBump.Get()) bump->SetBool("IsBumpOn", isOn);
}

void RecruitmentScreenController::OnDestroy() {
    if (RecruitmentCrewInfoPanel* summary = m_recruitmentSummary.Get()) {
        summary->PreRecruitCrewMember.Unsubscribe(m_preRecruitSubscription);
        summary->OnRecruitCrewMember.Unsubscribe(m_recruitSubscription);
        // The list dies with this controller, so the summary must not keep pointing at it.
        summary->SetImportList(nullptr);
    }
    if (UIInteractionFilterSelectCrewGamepadBattlestation* pad = m_controlsInput.Get())
        pad->OnDeselect.Unsubscribe(m_padDeselectSubscription);
    for (auto& [selectable, id] : m_subscriptions)
        if (UISelectable* s = selectable.Get()) s->OnClick.Unsubscribe(id);
    for (auto& [filter, id] : m_hookSubscriptions)
        if (UIInteractionFilterHookToEvent* f = filter.Get()) f->OnAction.Unsubscribe(id);
    for (auto& [panel, id] : m_panelSubscriptions)
        if (BattleStationCrewPanel* p = panel.Get()) p->OnCrewSelect.Unsubscribe(id);
    m_subscriptions.clear();
    m_hookSubscriptions.clear();
    m_panelSubscriptions.clear();
}

// Opens on the rescued when there are some, otherwise on the recruits, and lets the rescued tab be
// clicked only in the first case. Passing false for willSave lets UpdateRoles save the changes it
// makes.
void RecruitmentScreenController::OnEnable() {
    SaveData* save = campaign_context::CurrentSave();
    const bool rescued = save && !save->GetRescuedList().empty();
    if (m_modeTabs.size() > 1)
        if (TwoStateButton* tab = m_modeTabs[1].Get()) tab->SetInteractionEnabled(rescued);
    SetTab(rescued ? 1 : 0, false);
}

// Clears the row at once: the avatars are destroyed without walking off and the panels are
// dropped. The summary only has its selection reset and is not redrawn here.
void RecruitmentScreenController::OnDisable() {
    for (const Pairing& p : m_currentRecruits) {
        if (CharacterAvatar* avatar = p.m_avatar.Get()) engine::Runtime::Current().Destroy(&avatar->GetGameObject());
        DropPanel(p.m_button.Get());
    }
    m_currentRecruits.clear();
    m_currentlyForwardRecruit = nullptr;
    if (RecruitmentCrewInfoPanel* summary = m_recruitmentSummary.Get())
        summary->SetSelected(nullptr, RecruitmentCrewInfoPanel::Mode::Recruit);
}

bool RecruitmentScreenController::IsTabInteractive(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(m_modeTabs.size())) return false;
    const TwoStateButton* tab = m_modeTabs[index].Get();
    return tab && tab->IsInteractionEnabled() && tab->GetGameObject().IsActiveInHierarchy();
}

// Steps without wrapping round. From tab 1 a step of 1 aims at 2 and is ignored; from the import
// tab, index 2, a step of -1 lands on 1 if that tab can be used.
void RecruitmentScreenController::TabInDirection(int32_t direction) {
    const int32_t target = m_currentTabIndex + direction;
    // The pad's triggers move between Recruit and Rescued only.
    if (target < 0 || target > 1 || !IsTabInteractive(target)) return;
    SetTab(target, false);
}

// Shows the tab's list in the row. willSave tells that the caller saves the campaign itself
// afterwards, so UpdateRoles must not do it as well.
void RecruitmentScreenController::SetTab(int32_t index, bool willSave) {
    // Comes before the index changes and the row is rebuilt, so the forward candidate is sent back
    // while its place in the row still holds. The summary gets the old tab's mode here, but with
    // no recruit; the next selection brings the new mode.
    OnSelectRecruit(nullptr);
    for (size_t i = 0; i < m_modeTabs.size(); ++i)
        if (TwoStateButton* tab = m_modeTabs[i].Get()) tab->SetHighlighted(static_cast<int32_t>(i) == index);
    m_currentTabIndex = index;
    SaveData* save = campaign_context::CurrentSave();
    if (index == 0) {
        UpdateRoles(willSave);
        SpawnFromList(save ? save->GetCurrentRecruits() : NoCrew(), 0);
        SetActive(m_nextGroupHierarchy, false);
    } else if (index == 1) {
        const CrewList& rescued = save ? save->GetRescuedList() : NoCrew();
        // The page is remembered between visits, and the list may have shrunk since, so it is
        // brought back into range before the text and the row use it.
        m_currentRescuedCyclePage = UpdatePage(rescued.size(), m_currentRescuedCyclePage);
        UpdateNextGroupText();
        SpawnFromList(rescued, m_currentRescuedCyclePage);
        if (save) save->ClearRescueViewedFlag();
    } else {
        LoadImportCrew();
        SpawnFromList(m_importCrew, 0);
        SetActive(m_nextGroupHierarchy, false);
    }
}

// Replaces the import list with the members the importer has now, moving them out of its
// container. Without an importer the list ends up empty.
void RecruitmentScreenController::LoadImportCrew() {
    // The row still points at the old members until SpawnFromList has run, so they are parked and
    // not destroyed.
    for (auto& member : m_importCrew) m_departed.push_back(std::move(member));
    m_importCrew.clear();
    BrastovaneSaveImporterCrewSelect* importer = BrastovaneSaveImporterCrewSelect::Instance();
    if (importer == nullptr) return;
    for (auto& member : importer->GetImportCrew())
        if (member) m_importCrew.push_back(std::move(member));
}

// Brings the save's recruits in line with the crew's gaps: recruits of a role not on offer leave,
// the free places are filled with new ones, and the starting level is applied. Returns whether
// members left or a refill was made. If no role is missing, nothing is offered and the list is
// emptied.
bool RecruitmentScreenController::UpdateRoles(bool willSave) {
    SaveData* save = campaign_context::CurrentSave();
    if (save == nullptr) return false;
    CrewList& recruits = save->GetCurrentRecruits();
    const auto missing = RecruitmentCrewInfoPanel::MissingRoles(save->GetAllCrew());
    // At most two roles at a time, in the required order.
    std::vector<const CrewRoleTypeDataBase*> offered;
    for (const CrewRoleTypeDataBase* role : missing) {
        if (offered.size() == 2) break;
        // A role missing twice is offered once. With A, A, B, C missing, the second A is passed
        // over, and the search ends with A and B.
        if (std::find(offered.begin(), offered.end(), role) == offered.end()) offered.push_back(role);
    }
    const auto isOffered = [&](const CrewMemberData& cmd) {
        const std::string role = PrimaryRole(cmd);
        return std::any_of(offered.begin(), offered.end(),
                           [&](const CrewRoleTypeDataBase* r) { return r->GetIdentifierName() == role; });
    };
    bool changed = false;
    for (auto it = recruits.begin(); it != recruits.end();) {
        if (*it && isOffered(**it)) {
            ++it;
            continue;
        }
        // The row may still show this member, so it is kept alive; an empty entry is just erased.
        if (*it) m_departed.push_back(std::move(*it));
        it = recruits.erase(it);
        changed = true;
    }
    if (!offered.empty() && static_cast<int32_t>(recruits.size()) < m_maxRecruits) {
        // Tops the list up to m_maxRecruits. With room for 3 and one recruit kept, two are made,
        // each for a role drawn at random from those offered, so both may get the same one.
        while (static_cast<int32_t>(recruits.size()) < m_maxRecruits) {
            const CrewRoleTypeDataBase* role =
                offered[engine::SharedRandom::Range(0, static_cast<int32_t>(offered.size()))];
            auto recruit = CrewMemberData::NormalToUltraRare(*role, false);
            if (!recruit) break;
            recruits.push_back(std::move(recruit));
        }
        changed = true;
    }
    const GameDifficultySettings* settings = campaign_context::CurrentDifficultySettings();
    const int32_t level = settings ? settings->GetCurrentDifficultySetting(0).m_newRecruitStartingLevel0Based : 0;
    // Applies to recruits kept from earlier as well as to new ones, so those already waiting
    // follow the current difficulty setting. At level 0 the XP is left alone.
    if (CrewMemberServices* services = CrewMemberServices::Find(); services && level > 0) {
        const int32_t xp = services->GetTotalXPRequiredForLevel(level);
        for (const auto& recruit : recruits)
            if (CrewMemberRoleData* primary = recruit ? recruit->GetRolePrimary() : nullptr) primary->SetXP(xp);
    }
    // Comes after the XP is set, so the saved recruits have it. Nothing is written when the list
    // did not change or when the caller saves later.
    if (changed && !willSave) SaveCampaign();
    return changed;
}

// Updates the recruits and shows them in the row without touching the tab index, the highlights or
// the selection.
void RecruitmentScreenController::SpawnAvatarsDefault(bool willSave) {
    UpdateRoles(willSave);
    SaveData* save = campaign_context::CurrentSave();
    SpawnFromList(save ? save->GetCurrentRecruits() : NoCrew(), 0);
}

// Limits a zero-based page to those the list has. With a page size of 3 and 7 entries the last
// page is (7 - 1) / 3 = 2, so page 5 becomes 2. An empty list is handled first, because count - 1
// would wrap round in an unsigned type.
int32_t RecruitmentScreenController::UpdatePage(size_t count, int32_t currentPage) {
    if (count == 0) return 0;
    return std::clamp(currentPage, 0, static_cast<int32_t>((count - 1) / c_pageSize));
}

// Goes back to the first page after the last. With a page size of 3 and 7 entries there are 3
// pages, so page 2 is followed by (2 + 1) % 3 = 0. An empty list counts as one page, which keeps
// the divisor above zero.
int32_t RecruitmentScreenController::NextPage(size_t count, int32_t page) {
    const int32_t pages = count == 0 ? 1 : static_cast<int32_t>((count - 1) / c_pageSize) + 1;
    return (page + 1) % pages;
}

void RecruitmentScreenController::ShowNextRescuedPage() {
    OnSelectRecruit(nullptr);
    SaveData* save = campaign_context::CurrentSave();
    const CrewList& rescued = save ? save->GetRescuedList() : NoCrew();
    const int32_t page = NextPage(rescued.size(), m_currentRescuedCyclePage);
    const bool changed = page != m_currentRescuedCyclePage;
    m_currentRescuedCyclePage = page;
    UpdateNextGroupText();
    // With a single page the next page is the current one, and the row is left as it stands.
    if (changed) SpawnFromList(rescued, page);
}

// Shows which of the rescued are in view, counted from 1, and hides the whole group when one page
// holds them all. With a page size of 3 and 5 rescued, page 1 gives 4 to 5 of 5, the upper number
// being cut at the count. It reads m_currentRescuedCyclePage, so that has to be set first.
void RecruitmentScreenController::UpdateNextGroupText() {
    SaveData* save = campaign_context::CurrentSave();
    const int32_t count = save ? static_cast<int32_t>(save->GetRescuedList().size()) : 0;
    if (count <= c_pageSize) {
        SetActive(m_nextGroupHierarchy, false);
        return;
    }
    SetActive(m_nextGroupHierarchy, true);
    const int32_t page = m_currentRescuedCyclePage;
    m_nextGroupLowText.SetValue(page * c_pageSize + 1);
    m_nextGroupHighText.SetValue(std::min(page * c_pageSize + c_pageSize, count));
    m_nextGroupOfText.SetValue(count);
    if (TextSetter* text = m_nextGroupText.Get())
        text->SetText(campaign_context::Text(
            c_groupTextKey,
            {m_nextGroupLowText.GetProcessed(), m_nextGroupHighText.GetProcessed(), m_nextGroupOfText.GetProcessed()}));
}

// Changes only what differs between the row and the page: candidates no longer on the page walk
// off, those on both stay, and newcomers are added at the end. With a page size of 3, page 1
// starts at list index 3. Empty entries are skipped and do not use up a place.
void RecruitmentScreenController::SpawnFromList(const CrewList& list, int32_t page) {
    std::vector<CrewMemberData*> shown;
    for (size_t i = static_cast<size_t>(page) * c_pageSize; i < list.size() && shown.size() < c_pageSize; ++i)
        if (list[i]) shown.push_back(list[i].get());
    // Runs from the back because Remove erases the entry, which shifts only those behind it.
    for (size_t i = m_currentRecruits.size(); i-- > 0;)
        if (std::find(shown.begin(), shown.end(), m_currentRecruits[i].m_data) == shown.end()) Remove(i, false);
    for (CrewMemberData* cmd : shown) {
        if (static_cast<int32_t>(m_currentRecruits.size()) >= m_maxRecruits) break;
        const bool inRow = std::any_of(m_currentRecruits.begin(), m_currentRecruits.end(),
                                       [&](const Pairing& p) { return p.m_data == cmd; });
        if (!inRow) SpawnFromCrewMemberData(*cmd);
    }
}

// Adds one candidate at the end of the row, with its avatar and, where possible, its panel. If the
// avatar cannot be made, the candidate is left out of the row altogether.
void RecruitmentScreenController::SpawnFromCrewMemberData(CrewMemberData& cmd) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (m_recruitTemplate == nullptr || content == nullptr) {
        DebugLogWrapper::LogError("[RECRUITMENT] No recruit template to show the candidates with", this);
        return;
    }
    engine::GameObject* copy = content->Instantiate(*m_recruitTemplate, &GetGameObject(), GetGameObject().GetScene());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    if (avatar == nullptr) {
        DebugLogWrapper::LogError("[RECRUITMENT] The recruit template makes no character", this);
        if (copy) engine::Runtime::Current().DestroyImmediate(copy);
        return;
    }
    avatar->SetUpFromMemberData(cmd);
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->SetNavMeshArea(m_navMeshArea.Get());

    // Only the address of the member is stored, so the member has to live as long as this entry
    // does.
    Pairing pairing{avatar, &cmd, nullptr};
    LayoutGrid* layout = m_recruitSelectionLayout.Get();
    PoolManager* pools = PoolManager::Instance();
    // The panel is optional: without a template, a layout or the pools, the candidate still walks
    // in but has no panel to be picked with.
    if (m_recruitPanelTemplate.IsSet() && layout && pools) {
        engine::GameObject* panel =
            pools->GetFromPoolNoReparent(m_recruitPanelTemplate, m_recruitPanelTemplate.GetInstanceID());
        if (panel) panel->GetTransform().SetParent(&layout->GetTransform(), false);
        if (auto* crewPanel = panel ? panel->GetComponent<BattleStationCrewPanel>() : nullptr) {
            panel->SetActive(true);
            // Numbered 1 to 3 along the row.
            crewPanel->SetUp(static_cast<int>(m_currentRecruits.size()), cmd);
            // Kept together with the panel so that DropPanel can find it. The panel goes back to a
            // pool and could otherwise call this screen when used again.
            m_panelSubscriptions.emplace_back(
                crewPanel,
                crewPanel->OnCrewSelect.Subscribe([this](CrewMemberData* member) { OnSelectRecruit(member); }));
            pairing.m_button = crewPanel;
        } else if (panel) {
            DebugLogWrapper::LogError("[RECRUITMENT] The candidate panel template has no crew panel", this);
            pools->ReturnToPool(panel);
        }
    }
    m_currentRecruits.push_back(pairing);
    RepositionLayout();

    const size_t row = m_currentRecruits.size() - 1;
    // The newcomer starts at the entry node with its own row index. A character with a movement
    // controller is moved through that, in nav mesh coordinates; otherwise the transform is set
    // directly in world space.
    if (engine::Transform* enter = At(m_recruitEnterPosition, row)) {
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(enter->GetPosition()),
                                     PositionConverter::WorldRotationToLocalRotation(enter->GetRotation()));
        else
            copy->GetTransform().SetPositionAndRotation(enter->GetPosition(), enter->GetRotation());
    }
    // The whole row walks and not just the newcomer, because earlier removals may have given the
    // others a new index and so a new place to stand.
    for (size_t i = 0; i < m_currentRecruits.size(); ++i)
        WalkTo(m_currentRecruits[i], At(m_recruitStandPositions, i), true);
}

// Queues a walk to the node followed by a turn at it, and does nothing without an instruction
// runner or a node. cancelOthers applies to the walk alone; the turn is queued with false, as it
// would otherwise cancel the walk just added.
void RecruitmentScreenController::WalkTo(const Pairing& p, engine::Transform* node, bool cancelOthers) {
    CharacterAvatar* avatar = p.m_avatar.Get();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (runner == nullptr || node == nullptr) return;
    runner->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(
            avatar, PositionConverter::WorldToNavMeshPoint(node->GetPosition()), m_navMeshArea.Get(), true),
        cancelOthers);
    runner->QueueAction(std::make_shared<CharacterInstructionFaceDirection>(avatar, node, true, node->GetPosition(),
                                                                            c_faceBlendSpeed, c_faceBlendSecondsMax),
                        false);
}

// Takes a candidate out of the row at once, while its avatar goes on walking to the success or the
// leave position and then destroys itself.
void RecruitmentScreenController::Remove(size_t index, bool success) {
    if (index >= m_currentRecruits.size()) return;
    // A copy, because the entry is erased before the function ends.
    const Pairing p = m_currentRecruits[index];
    if (m_currentlyForwardRecruit == p.m_data) m_currentlyForwardRecruit = nullptr;
    if (CharacterAvatar* avatar = p.m_avatar.Get()) {
        WalkTo(p, success ? m_recruitSuccessPosition.Get() : m_recruitLeavePosition.Get(), true);
        // Queued with false so that it waits for the walk to finish. A character without a runner
        // could not carry it out and is destroyed directly.
        if (InstructionRunner* runner = avatar->GetInstructionRunner())
            runner->QueueAction(std::make_shared<CharacterInstructionDestroySelf>(avatar), false);
        else
            engine::Runtime::Current().Destroy(&avatar->GetGameObject());
    }
    DropPanel(p.m_button.Get());
    m_currentRecruits.erase(m_currentRecruits.begin() + static_cast<std::ptrdiff_t>(index));
    RepositionLayout();
}

// Ends the panel's subscription before giving it back to the pool, or destroys the panel if there
// is no pool manager. Erasing returns the next iterator, so the loop advances by hand only past
// entries it keeps.
void RecruitmentScreenController::DropPanel(BattleStationCrewPanel* panel) {
    if (panel == nullptr) return;
    for (auto it = m_panelSubscriptions.begin(); it != m_panelSubscriptions.end();) {
        if (it->first.Get() == panel) {
            panel->OnCrewSelect.Unsubscribe(it->second);
            it = m_panelSubscriptions.erase(it);
        } else {
            ++it;
        }
    }
    if (PoolManager* pools = PoolManager::Instance())
        pools->ReturnToPool(&panel->GetGameObject());
    else
        engine::Runtime::Current().Destroy(&panel->GetGameObject());
}

void RecruitmentScreenController::RepositionLayout() {
    if (LayoutGrid* layout = m_recruitSelectionLayout.Get()) layout->RepositionChildren();
}

// The result points into m_currentRecruits and is good only until the row next changes. The extra
// check on the data keeps null from matching when nobody is forward.
const RecruitmentScreenController::Pairing* RecruitmentScreenController::GetForwardRecruit() const {
    for (const Pairing& p : m_currentRecruits)
        if (p.m_data == m_currentlyForwardRecruit && p.m_data) return &p;
    return nullptr;
}

// Selects a candidate, or clears the selection when given null. The previous candidate returns to
// its place in the row unless it is the one picked again. A member who is not in the row still
// reaches the summary, but nobody walks forward.
void RecruitmentScreenController::OnSelectRecruit(CrewMemberData* cmd) {
    if (m_currentlyForwardRecruit && m_currentlyForwardRecruit != cmd) {
        for (size_t i = 0; i < m_currentRecruits.size(); ++i)
            if (m_currentRecruits[i].m_data == m_currentlyForwardRecruit)
                WalkTo(m_currentRecruits[i], At(m_recruitStandPositions, i), true);
    }
    m_currentlyForwardRecruit = nullptr;
    const Pairing* forward = nullptr;
    for (const Pairing& p : m_currentRecruits)
        if (cmd && p.m_data == cmd) forward = &p;
    if (forward) m_currentlyForwardRecruit = cmd;

    BattleStationNavigation* navigation = BattleStationNavigation::Instance();
    if (navigation) navigation->SetFocusOnCharacter(cmd != nullptr);
    // Null counts as normal rarity, which switches both tutorials off when the selection is
    // cleared.
    const CrewMemberData::Rarity rarity = cmd ? cmd->GetRarity() : CrewMemberData::Rarity::Normal;
    SetActive(m_legendaryTutorial, rarity == CrewMemberData::Rarity::Legendary);
    SetActive(m_rareTutorial, rarity == CrewMemberData::Rarity::Rare || rarity == CrewMemberData::Rarity::UltraRare);

    if (RecruitmentCrewInfoPanel* summary = m_recruitmentSummary.Get()) {
        const auto mode = m_currentTabIndex == 0   ? RecruitmentCrewInfoPanel::Mode::Recruit
                          : m_currentTabIndex == 1 ? RecruitmentCrewInfoPanel::Mode::Rescued
                                                   : RecruitmentCrewInfoPanel::Mode::Import;
        // Has to precede Refresh, which draws from the stored selection. The mode follows the
        // current tab and later tells the summary which list to take the recruit from.
        summary->SetSelected(cmd, mode);
        summary->Refresh();
    }
    for (const Pairing& p : m_currentRecruits)
        if (BattleStationCrewPanel* panel = p.m_button.Get()) panel->SetHighlighted(cmd && p.m_data == cmd);
    if (forward) WalkTo(*forward, m_focusPosition.Get(), true);
}

// Gives a new recruit the starting gear of the difficulty setting just before it joins the crew.
// Only the recruits tab does this, so the rescued and the imported keep the equipment they have.
// Without settings, a preset name or a matching preset, nothing is changed.
void RecruitmentScreenController::PreRecruitCrewMember(CrewMemberData* cmd) {
    if (cmd == nullptr || m_currentTabIndex != 0) return;
    const GameDifficultySettings* settings = campaign_context::CurrentDifficultySettings();
    const std::string preset = settings ? settings->GetCurrentDifficultySetting(0).m_newRecruitEquipmentPresetName : "";
    CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    const CrewEquipmentCataloguePreset* gear =
        preset.empty() || catalogue == nullptr ? nullptr : catalogue->GetPresetByName(preset);
    if (gear == nullptr) return;
    for (const auto& pair : gear->GetAllPresetItems()) {
        if (pair.m_item == nullptr) continue;
        // Draws one of the item's variants at random, again with the count as the upper bound.
        const int32_t variant = engine::SharedRandom::Range(0, pair.m_item->GetNumberOfVariants());
        cmd->GetEquipment().SetItem(pair.m_item->GetIdentifierName(), variant);
    }
}

// Tidies up after the summary has moved the member into the crew: the row, the tab's list, the
// crew characters and the save are updated in turn.
void RecruitmentScreenController::OnRecruitCrewMember(CrewMemberData* cmd) {
    for (size_t i = 0; i < m_currentRecruits.size(); ++i)
        if (m_currentRecruits[i].m_data == cmd) {
            // Has to come before SetTab. The member is no longer in the tab's list, so
            // SpawnFromList would otherwise send the avatar to the leave position instead of the
            // success position.
            Remove(i, true);
            break;
        }
    m_currentlyForwardRecruit = nullptr;
    OnSelectRecruit(nullptr);
    // Rebuilds the list for the crew as it is now, which may change the roles on offer. True holds
    // back the save in UpdateRoles, as the one at the end covers both the recruitment and the new
    // list.
    SetTab(m_currentTabIndex, true);
    SaveData* save = campaign_context::CurrentSave();
    m_currentRescuedCyclePage = UpdatePage(save ? save->GetRescuedList().size() : 0, m_currentRescuedCyclePage);
    if (BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance()) spawner->Refresh();
    SaveCampaign();
}

// Does nothing when no campaign data is loaded. Having nothing to save is a normal outcome and is
// not logged; other errors are logged and not passed on to the caller.
void RecruitmentScreenController::SaveCampaign() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    if (campaign == nullptr || campaign->GetData() == nullptr) return;
    const auto result = campaign->Save();
    if (result != SaveDataContainer::SaveError::NoError && result != SaveDataContainer::SaveError::NothingToSave)
        DebugLogWrapper::LogError("[RECRUITMENT] The campaign save was not written", this);
}

// Lists the panels in row order. Candidates without a panel are left out, so an index here need
// not be the candidate's index in the row.
std::vector<BattleStationCrewPanel*> RecruitmentScreenController::GetAllPanels() const {
    std::vector<BattleStationCrewPanel*> panels;
    for (const Pairing& p : m_currentRecruits)
        if (BattleStationCrewPanel* panel = p.m_button.Get()) panels.push_back(panel);
    return panels;
}
