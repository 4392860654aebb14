/*
 * Fills one crew card from a member and keeps the pooled portrait's use count in balance. SetUp
 * stores the member, then takes the portrait and writes the texts from it; RefreshPanel repeats
 * those two steps for the stored member. A click on the select button passes the stored member to
 * OnCrewSelect. Clear and OnDestroy both give the portrait back and forget the member, so the
 * pointer must stay valid until one of them or another SetUp runs.
 */
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/control/crewcards/CrewMemberRoleDisplay.h"
#include "game/control/crewcards/CrewMemberUISelectableScrollableArea.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/interface/scrolling/ScrollableUISelectable.h"

VX_REGISTER_COMPONENT(BattleStationCrewPanel);

namespace {
// Unset handles and destroyed objects are passed over, so a card may lack any of its rarity marks
// or its highlight.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void BattleStationCrewPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_selectedHighlight", m_selectedHighlight);
    engine::Field(v, "m_selectButton", m_selectButton);
    engine::Field(v, "m_nameTextMesh", m_nameTextMesh);
    engine::Field(v, "m_portraitRenderer", m_portraitRenderer);
    engine::Field(v, "m_roleDisplay", m_roleDisplay);
    engine::Field(v, "m_indexText", m_indexText);
    engine::Field(v, "m_rarityRareHierarchy", m_rarityRareHierarchy);
    engine::Field(v, "m_rarityUltraRareHierarchy", m_rarityUltraRareHierarchy);
    engine::Field(v, "m_rarityLegendaryHierarchy", m_rarityLegendaryHierarchy);
}

void BattleStationCrewPanel::Awake() {
    // A second Awake must not subscribe again, or one click would announce the member twice.
    if (m_subscribed) return;
    m_subscribed = true;
    if (UISelectable* button = m_selectButton.Get())
        button->OnClick.Subscribe([this] {
            // After Clear there is no member, and a click then announces nothing; listeners could
            // otherwise take a null for a deselection.
            if (m_crewMember) OnCrewSelect.Invoke(m_crewMember);
        });
}

void BattleStationCrewPanel::OnDestroy() {
    ReleasePortrait();
    m_crewMember = nullptr;
}

void BattleStationCrewPanel::SetUp(int index, CrewMemberData& cmd) {
    if (TextSetter* text = m_indexText.Get()) {
        // The index counts from zero and the card from one: index 0 shows 1.
        m_index.SetValue(index + 1);
        text->SetText(m_index.GetProcessed());
    }
    // Has to come before the next two calls, which read the stored member; ShowNameAndRoles does
    // so without a null check.
    m_crewMember = &cmd;
    TakePortrait();
    ShowNameAndRoles();
    SetHighlighted(false);
    using Rarity = CrewMemberData::Rarity;
    Show(m_rarityRareHierarchy, cmd.GetRarity() == Rarity::Rare);
    Show(m_rarityUltraRareHierarchy, cmd.GetRarity() == Rarity::UltraRare);
    Show(m_rarityLegendaryHierarchy, cmd.GetRarity() == Rarity::Legendary);
}

void BattleStationCrewPanel::Clear() {
    ReleasePortrait();
    m_crewMember = nullptr;
    // Takes the texture off the material too, since the card no longer holds a use of it. The name
    // and role texts are left as they were.
    if (engine::Renderer* renderer = m_portraitRenderer.Get())
        if (engine::Material* material = renderer->GetMaterial()) material->SetMainTexture(nullptr);
}

void BattleStationCrewPanel::RefreshPanel() {
    // ShowNameAndRoles needs a member, so an empty card stops here.
    if (!m_crewMember) return;
    TakePortrait();
    ShowNameAndRoles();
}

void BattleStationCrewPanel::SetHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    Show(m_selectedHighlight, highlighted);
    if (UISelectable* button = m_selectButton.Get()) button->SetIsDefault(highlighted);
}

void BattleStationCrewPanel::SetScrollArea(ScrollableArea* area) {
    UISelectable* button = m_selectButton.Get();
    // With no button both casts give null and nothing happens. A button of neither type has no
    // scroll area to be told about.
    if (auto* card = dynamic_cast<CrewMemberUISelectableScrollableArea*>(button))
        card->SetScrollArea(area);
    else if (auto* scrolling = dynamic_cast<ScrollableUISelectable*>(button))
        scrolling->SetScrollArea(area);
}

void BattleStationCrewPanel::TakePortrait() {
    engine::Renderer* renderer = m_portraitRenderer.Get();
    if (!renderer || !m_crewMember) return;
    // The old texture goes first, so that each Use is matched by one StopUse however often the
    // card is set up or refreshed.
    ReleasePortrait();
    OstervaineCommon::TexturePool* pool = OstervaineCommon::TexturePool::Instance();
    // When there is no pool or the member has no picture, the held texture stays empty and the
    // material is given null below, so the previous member's face does not linger.
    if (pool && m_crewMember->GetPortraitPictureTexture()) {
        m_currentPanelTexture = pool->GetAssociatedTexture(m_crewMember->GetPortraitOwner());
        if (m_currentPanelTexture) m_currentPanelTexture->Use();
    }
    // The renderer's own material instance: the other panels show other portraits.
    if (engine::Material* material = renderer->GetMaterial())
        material->SetMainTexture(m_currentPanelTexture ? m_currentPanelTexture->GetTexture() : nullptr);
}

void BattleStationCrewPanel::ReleasePortrait() {
    if (m_currentPanelTexture) m_currentPanelTexture->StopUse();
    // Emptying the pointer makes a second release do nothing, as when Clear is followed by
    // OnDestroy.
    m_currentPanelTexture.reset();
}

void BattleStationCrewPanel::ShowNameAndRoles() {
    if (TextSetter* name = m_nameTextMesh.Get())
        name->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(m_crewMember->GetSecondName())));
    if (CrewMemberRoleDisplay* roles = m_roleDisplay.Get()) roles->Setup(*m_crewMember);
}
