/*
 * Shows the crew gathered for an away mission place by place and starts the mission from the go
 * button. Each Update passes the manager's current selection to Refresh, which redoes a place's
 * card, name, portrait and rarity frame only when another member stands there. The shown avatars
 * and the held portraits are the state kept between frames, and Refresh changes them together.
 * HoldPortrait and ReleasePortrait pair each Use of a pooled texture with a StopUse, the last of
 * them in OnDestroy.
 */
#include "game/awayteam/StationPanelAwayTeamDocking.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(StationPanelAwayTeamDocking);

namespace {
using Objects = std::vector<engine::Handle<engine::GameObject>>;
// A list may be shorter than the team or hold an empty handle; a place without an object is simply
// skipped.
void Show(const Objects& objects, size_t place, bool shown) {
    if (place < objects.size() && objects[place]) objects[place]->SetActive(shown);
}
}  // namespace

void StationPanelAwayTeamDocking::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_goToAwayTeamButton", m_goToAwayTeamButton);
    engine::Field(v, "m_roleDisplays", m_roleDisplays);
    engine::Field(v, "m_nameTextMesh", m_nameTextMesh);
    engine::Field(v, "m_portraitRenderer", m_portraitRenderer);
    engine::Field(v, "m_crewMemberActiveHierarchy", m_crewMemberActiveHierarchy);
    engine::Field(v, "m_crewMemberMissingHierarchy", m_crewMemberMissingHierarchy);
    engine::Field(v, "m_rareHierarchy", m_rareHierarchy);
    engine::Field(v, "m_ultraRareHierarchy", m_ultraRareHierarchy);
    engine::Field(v, "m_legendaryHierarchy", m_legendaryHierarchy);
    engine::Field(v, "m_briefingText", m_briefingText);
}

void StationPanelAwayTeamDocking::Awake() {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    // Three places stand in while there is no manager; Refresh grows both arrays if the real
    // maximum turns out greater.
    m_characterAvatarSet.resize(manager ? manager->GetMaxAwayTeamSize() : 3);
    m_currentPortraitTexture.resize(m_characterAvatarSet.size());
    if (UISelectable* go = m_goToAwayTeamButton.Get())
        go->OnClick.Subscribe(this, &StationPanelAwayTeamDocking::GoToAwayTeam);
}

// The briefing is read once per enabling, so a mission that changes while the panel is up shows
// only the next time it is enabled.
void StationPanelAwayTeamDocking::OnEnable() {
    StationPanel::OnEnable();
    TextSetter* briefing = m_briefingText.Get();
    if (!briefing) return;
    const CurrentGameState* state = CurrentGameState::Instance();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    // No mission, or one of another kind, ends as null here and sets the empty text, which also
    // wipes the briefing of an earlier showing.
    auto* mission = info ? dynamic_cast<CampaignMissionData*>(info->m_campaignMissionData) : nullptr;
    briefing->SetText(mission ? mission->GetBriefingText(info->m_seed) : ProcessedString::Empty());
}

// The selection is polled, so crew may come and go without telling the panel.
void StationPanelAwayTeamDocking::Update() { Refresh(); }

void StationPanelAwayTeamDocking::OnDestroy() {
    // Dropping the pointers would not lower the textures' user counts, so each place gives its use
    // back explicitly.
    for (size_t i = 0; i < m_currentPortraitTexture.size(); ++i) ReleasePortrait(i);
    StationPanel::OnDestroy();
}

// Any missing link between the hub and the ship's navigation counts as not landed, and the click
// does nothing. The size of the team is not looked at here: Refresh covers that by disabling the
// button.
void StationPanelAwayTeamDocking::GoToAwayTeam() {
    ContextControl* control = ContextControl::Instance();
    PlayerShipSource* source = control ? control->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    const auto* navigation = ship ? dynamic_cast<const ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
    if (!navigation || !navigation->m_currentlyLandedAt) return;
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->GoToAwayTeamMission(false);
}

// Without a manager the panel keeps what it last showed.
void StationPanelAwayTeamDocking::Refresh() {
    if (const AwayTeamManager* manager = AwayTeamManager::Instance())
        Refresh(manager->GetCurrentTeamSelection(), manager->GetMaxAwayTeamSize());
}

// With two members and a maxSize of 3, places 0 and 1 are filled, place 2 gets its missing look,
// and the button stays disabled because 2 is not 3.
void StationPanelAwayTeamDocking::Refresh(const std::vector<engine::Handle<CharacterAvatar>>& team, int maxSize) {
    // After these two steps both arrays have at least maxSize entries, which is what lets the loop
    // index them without a check. The lists from the layout have no such promise and are checked
    // at each use.
    if (static_cast<int>(m_characterAvatarSet.size()) < maxSize) m_characterAvatarSet.resize(maxSize);
    if (m_currentPortraitTexture.size() < m_characterAvatarSet.size())
        m_currentPortraitTexture.resize(m_characterAvatarSet.size());
    int members = 0;
    for (size_t i = 0; i < static_cast<size_t>(maxSize); ++i) {
        // A handle whose avatar is gone reads as null, so its place counts as empty.
        CharacterAvatar* member = i < team.size() ? team[i].Get() : nullptr;
        Show(m_crewMemberActiveHierarchy, i, member != nullptr);
        Show(m_crewMemberMissingHierarchy, i, member == nullptr);
        if (!member) {
            // Forgetting the avatar matters: if the same member comes back, the comparison further
            // down must see a change and fill the place again.
            m_characterAvatarSet[i] = nullptr;
            ReleasePortrait(i);
            if (BattleStationCrewPanel* card = i < m_roleDisplays.size() ? m_roleDisplays[i].Get() : nullptr)
                card->Clear();
            Show(m_rareHierarchy, i, false);
            Show(m_ultraRareHierarchy, i, false);
            Show(m_legendaryHierarchy, i, false);
            continue;
        }
        // Counted before the shortcut below; otherwise an unchanged team would count as 0 on the
        // next frame and disable the button.
        ++members;
        // Without this the portrait would be released and taken again every frame. It also means
        // that a new name or rarity of the same member is not shown until the place changes hands.
        if (m_characterAvatarSet[i].Get() == member) continue;
        m_characterAvatarSet[i] = member;
        HoldPortrait(i, member);
        CrewMemberData* data = member->GetCrewMemberData();
        if (BattleStationCrewPanel* card = i < m_roleDisplays.size() ? m_roleDisplays[i].Get() : nullptr; card && data)
            card->SetUp(static_cast<int>(i), *data);
        if (TextSetter* name = i < m_nameTextMesh.size() ? m_nameTextMesh[i].Get() : nullptr; name && data)
            name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(data->GetSecondName())));
        // A member without data is treated as Normal, which hides all three frames, including one
        // left on by the previous member.
        const CrewMemberData::Rarity rarity = data ? data->GetRarity() : CrewMemberData::Rarity::Normal;
        Show(m_rareHierarchy, i, rarity == CrewMemberData::Rarity::Rare);
        Show(m_ultraRareHierarchy, i, rarity == CrewMemberData::Rarity::UltraRare);
        Show(m_legendaryHierarchy, i, rarity == CrewMemberData::Rarity::Legendary);
    }
    if (UISelectable* go = m_goToAwayTeamButton.Get()) go->SetInteractionEnabled(members == maxSize);
}

CharacterAvatar* StationPanelAwayTeamDocking::GetShown(int place) const {
    return place >= 0 && place < static_cast<int>(m_characterAvatarSet.size()) ? m_characterAvatarSet[place].Get()
                                                                               : nullptr;
}

// Returned by reference, so "none" has to be an object that outlives the call. Don't keep the
// reference across a Refresh, which may empty the entry or move the array.
const OstervaineCommon::TexturePool::ActiveTexturePtr& StationPanelAwayTeamDocking::GetHeldPortrait(int place) const {
    static const OstervaineCommon::TexturePool::ActiveTexturePtr none;
    return place >= 0 && place < static_cast<int>(m_currentPortraitTexture.size()) ? m_currentPortraitTexture[place]
                                                                                   : none;
}

// The old portrait goes first, so a place never holds more than one use. If the data, the pool or
// the picture is missing, the place ends up holding nothing.
void StationPanelAwayTeamDocking::HoldPortrait(size_t place, CharacterAvatar* member) {
    ReleasePortrait(place);
    CrewMemberData* data = member->GetCrewMemberData();
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    if (!data || !pool || !data->GetPortraitPictureTexture()) return;
    m_currentPortraitTexture[place] = pool->GetAssociatedTexture(data->GetPortraitOwner());
    // The pool may have no texture for this owner, and then there is no use to count.
    if (m_currentPortraitTexture[place]) m_currentPortraitTexture[place]->Use();
}

// May be called for a place that holds nothing, as Refresh does every frame for an empty one.
// StopUse has to come before the reset, which gives up the pointer needed to reach the texture.
void StationPanelAwayTeamDocking::ReleasePortrait(size_t place) {
    if (place >= m_currentPortraitTexture.size() || !m_currentPortraitTexture[place]) return;
    m_currentPortraitTexture[place]->StopUse();
    m_currentPortraitTexture[place].reset();
}
