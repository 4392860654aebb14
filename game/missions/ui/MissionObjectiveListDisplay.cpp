/*
 * Keeps m_uiPairingList in step with the objective manager by comparing the two each frame. A
 * pairing lives as long as the manager lists its objective, while the entry on screen may be
 * destroyed earlier and made again, so a pairing without an entry is a normal state. Refresh()
 * does this work through MakeEntry() and DestroyEntry() and lays the grids out again only after a
 * change. The title is separate: it is set on enable and whenever the mission manager reports a
 * mission loaded.
 */
#include "game/missions/ui/MissionObjectiveListDisplay.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/MissionCampaignServices.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/ui/MissionObjectiveDisplay.h"

VX_REGISTER_COMPONENT(MissionObjectiveListDisplay);

void MissionObjectiveListDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionObjectivePrefab", m_missionObjectivePrefab);
    engine::Field(v, "m_missionObjectivePrefabChampion", m_missionObjectivePrefabChampion);
    engine::Field(v, "m_layoutGridOverall", m_layoutGridOverall);
    engine::Field(v, "m_layoutGridOptional", m_layoutGridOptional);
    engine::Field(v, "m_optionalObjectiveDisplay", m_optionalObjectiveDisplay);
    engine::Field(v, "m_mainObjectiveText", m_mainObjectiveText);
    engine::Field(v, "m_failHierarchy", m_failHierarchy);
    engine::Field(v, "m_winHierarchy", m_winHierarchy);
}

void MissionObjectiveListDisplay::Start() {
    // m_subscribedTo guards against a second subscription and remembers which manager to
    // unsubscribe from.
    if (MissionManager* mission = MissionManager::Instance(); mission && !m_subscribedTo) {
        m_loadedSubscription = mission->OnMissionLoaded.Subscribe([this] { RefreshTitle(); });
        m_subscribedTo = mission;
    }
}

void MissionObjectiveListDisplay::OnDestroy() {
    // The subscribed lambda captured this, so it must be removed before the component goes away.
    if (MissionManager* mission = m_subscribedTo.Get()) mission->OnMissionLoaded.Unsubscribe(m_loadedSubscription);
    m_subscribedTo = nullptr;
}

void MissionObjectiveListDisplay::OnEnable() {
    // Entries already done when the list comes back leave at once.
    m_timeBump = c_hideAfter;
    RefreshTitle();
}

void MissionObjectiveListDisplay::RefreshTitle() {
    const MissionManager* mission = MissionManager::Instance();
    TextSetter* title = m_mainObjectiveText.Get();
    // Without campaign data or a title the old text stays; the mission-loaded event brings another
    // try.
    if (!mission || !title || !mission->GetCampaignData()) return;
    if (ProcessedStringPtr text =
            MissionCampaignServices::Get().GetMissionTitle(mission->GetCampaignData(), mission->GetCurrentSeed()))
        title->SetText(std::move(text));
}

void MissionObjectiveListDisplay::Update() { Refresh(static_cast<float>(engine::Time::DeltaTime())); }

// Needs a pairing with a non-null objective. On false the pairing has no entry, and its hide delay
// is untouched.
bool MissionObjectiveListDisplay::MakeEntry(ObjectiveUIPairing& pairing) {
    const MissionObjective& objective = *pairing.m_forMissionObjective;
    const bool optional = objective.CategoriseAsOptional();
    // Health-bar objectives use the champion prefab if one is set, otherwise the common one.
    engine::Template* prefab = objective.GetDisplayType() == MissionObjectiveInProgressDisplayType::HealthBar &&
                                       m_missionObjectivePrefabChampion
                                   ? m_missionObjectivePrefabChampion
                                   : m_missionObjectivePrefab;
    LayoutGrid* grid = optional ? m_layoutGridOptional.Get() : m_layoutGridOverall.Get();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!prefab || !content) return false;
    // Without a grid the entry goes directly under the list's own object.
    engine::GameObject* parent = grid ? &grid->GetGameObject() : &GetGameObject();
    engine::GameObject* entry = content->Instantiate(*prefab, parent, GetGameObject().GetScene());
    auto* display = entry ? entry->GetComponent<MissionObjectiveDisplay>() : nullptr;
    if (!display) return false;
    display->SetUp(pairing.m_forMissionObjective);
    pairing.m_createdObjectiveItem = display;
    // An entry made again after hiding gets the full delay once more.
    pairing.m_hideDelay = 0.0f;
    return true;
}

void MissionObjectiveListDisplay::DestroyEntry(ObjectiveUIPairing& pairing) {
    if (MissionObjectiveDisplay* entry = pairing.m_createdObjectiveItem.Get())
        engine::Runtime::Current().DestroyImmediate(&entry->GetGameObject());
    pairing.m_createdObjectiveItem = nullptr;
}

// Works in a fixed order: sort objectives into known, stale and new, hide or restore known
// entries, drop the stale, add the new, then lay out. Without a manager it returns before touching
// anything, so the pending m_timeBump also waits.
void MissionObjectiveListDisplay::Refresh(float deltaTime) {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (!objectives) return;
    // The working copy is kept between frames, so the check each frame allocates nothing.
    std::vector<std::shared_ptr<MissionObjective>>& fresh = m_freshObjectives;
    fresh = objectives->GetAllObjectives();
    std::vector<size_t> stale;
    for (size_t i = 0; i < m_uiPairingList.size(); ++i) {
        // Matches by pointer and strikes each match from the copy, so what remains is new. With
        // pairings A, B, C and a manager listing B, D, stale becomes {0, 2} and fresh {D}.
        auto it = std::find(fresh.begin(), fresh.end(), m_uiPairingList[i].m_forMissionObjective);
        if (it != fresh.end())
            fresh.erase(it);
        else
            stale.push_back(i);
    }

    bool changed = false;
    for (ObjectiveUIPairing& pairing : m_uiPairingList) {
        const MissionObjective& o = *pairing.m_forMissionObjective;
        // A required objective that may not hide keeps its entry until the manager drops it, even
        // under ForceHide().
        if (!o.CanHide() && !o.CategoriseAsOptional()) continue;
        const MissionObjectiveState state = o.GetCurrentObjectiveState();
        // A failed objective counts as finished only if optional; a required one stays up with its
        // fail mark unless ForceHide() says otherwise.
        const bool finished = state == MissionObjectiveState::Complete ||
                              (o.CategoriseAsOptional() && state == MissionObjectiveState::Failed);
        if (finished || o.ForceHide()) {
            // The pairing stays after its entry has gone; without it the objective would look new
            // next frame and reappear.
            if (!pairing.m_createdObjectiveItem) continue;
            // After OnEnable() the bump is 15, so a delay of 0 plus one frame already reaches
            // c_hideAfter. Otherwise frames of 0.5 s take 30 passes.
            pairing.m_hideDelay += deltaTime + m_timeBump;
            if (pairing.m_hideDelay >= c_hideAfter) {
                DestroyEntry(pairing);
                changed = true;
            }
        } else if (!pairing.m_createdObjectiveItem) {
            // Brings back the entry of an objective that is running again, and retries one that
            // could not be made before.
            changed |= MakeEntry(pairing);
        }
    }
    // Cleared after the loop, so one pass applies the bump to all pairings and later passes use
    // real time only.
    m_timeBump = 0.0f;

    // Back to front, because erasing shifts later indices: with {0, 2}, removing 2 first leaves 0
    // valid.
    for (auto it = stale.rbegin(); it != stale.rend(); ++it) {
        DestroyEntry(m_uiPairingList[*it]);
        m_uiPairingList.erase(m_uiPairingList.begin() + static_cast<std::ptrdiff_t>(*it));
        changed = true;
    }
    for (ObjectiveManager::ObjectivePtr& objective : fresh) {
        if (!objective) continue;
        ObjectiveUIPairing pairing;
        pairing.m_forMissionObjective = std::move(objective);
        MakeEntry(pairing);
        // Stored even if MakeEntry() failed, so the objective is not taken for new again every
        // frame.
        m_uiPairingList.push_back(std::move(pairing));
        changed = true;
    }
    fresh.clear();

    if (changed) {
        // Counts only optional objectives with an entry on screen, so the header goes when the
        // last of them hides.
        const bool anyOptional = std::any_of(m_uiPairingList.begin(), m_uiPairingList.end(), [](const auto& p) {
            return p.m_createdObjectiveItem && p.m_forMissionObjective->CategoriseAsOptional();
        });
        if (engine::GameObject* header = m_optionalObjectiveDisplay.Get()) {
            if (header->GetActiveSelf() != anyOptional) header->SetActive(anyOptional);
            header->GetTransform().SetAsLastSibling();
        }
        if (LayoutGrid* grid = m_layoutGridOptional.Get()) grid->RepositionChildren();
        if (LayoutGrid* grid = m_layoutGridOverall.Get()) grid->RepositionChildren();
    }

    const bool lost = objectives->ShouldShowLoseUI();
    // Lost takes precedence, so both banners never show together.
    const bool won = !lost && objectives->ShouldShowCompletionUI();
    if (SetActiveWrapper* banner = m_winHierarchy.Get()) banner->SetActiveFast(won);
    if (SetActiveWrapper* banner = m_failHierarchy.Get()) banner->SetActiveFast(lost);
}
