/*
 * Shows one outfit for one member and passes on presses of the two equip buttons as events.
 * SetUpWithItem reads credits, research and stock from the current save, chooses between the
 * locked view and the worn or buy views, then fills the texts and the four stat comparisons. It
 * also reaches outside the panel, giving the crew info panel an outfit to compare with and trying
 * the outfit on the member's figure; ClearPresetView takes those two back. The display changes
 * neither the save nor the member's gear itself: buying is left to whoever listens to the events.
 */
#include "game/campaign/gear/CrewGearPresetDetailsDisplay.h"

#include <limits>
#include <set>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/gear/CrewGearEquipping.h"
#include "game/campaign/gear/CrewGearFigurePreview.h"
#include "game/campaign/upgrades/UpgradeableStatDisplaySmall.h"
#include "game/control/tagging/PurchaseEquipButton.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(CrewGearPresetDetailsDisplay);

namespace {
using Values = CrewGearPresetDetailsDisplay::Values;

// An unset handle is passed over, so the panel can do without any of these objects.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Adds to what is already there. Both sums go through here, so they cover the same four values and
// stay comparable.
void Add(Values& values, const CrewEquipmentCatalogueItem& item) {
    values.armour += item.GetArmorValue();
    values.speed += item.GetSpeedBoostPercent();
    values.radiation += item.GetRadiationResistanceValue();
    values.vacuum += item.GetVacuumResistanceValue();
}
}  // namespace

// Every item still in the catalogue counts, even two of one type: armour 3 and armour 2 give 5. An
// outfit without items gives four zeros.
Values CrewGearPresetDetailsDisplay::OutfitValues(const CrewEquipmentCataloguePreset& preset) {
    Values values;
    for (const auto& pair : preset.GetAllPresetItems())
        if (pair.m_item) Add(values, *pair.m_item);
    return values;
}

// Only the types the outfit touches count, so the comparison is like for like: for an outfit of
// gloves and boots, worn headgear adds nothing. A member without a gear set-up gives four zeros.
Values CrewGearPresetDetailsDisplay::WornValues(const CrewEquipmentCataloguePreset& preset, CrewMemberData& member) {
    Values values;
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
    if (!gear) return values;
    // Each type once, however many of the outfit's items share it.
    std::set<CrewEquipmentCatalogueItem::CrewEquipmentType> types;
    for (const auto& pair : preset.GetAllPresetItems())
        if (pair.m_item) types.insert(pair.m_item->GetCrewEquipmentType());
    for (auto type : types)
        if (const CrewEquipmentCatalogueItem* worn = gear->GetItem(type)) Add(values, *worn);
    return values;
}

void CrewGearPresetDetailsDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_armourStatSetter", m_armourStatSetter);
    engine::Field(v, "m_speedStatSetter", m_speedStatSetter);
    engine::Field(v, "m_radiationStatSetter", m_radiationStatSetter);
    engine::Field(v, "m_vacuumStatSetter", m_vacuumStatSetter);
    engine::Field(v, "m_titleTextSetter", m_titleTextSetter);
    engine::Field(v, "m_descriptionTextSetter", m_descriptionTextSetter);
    engine::Field(v, "m_purchaseButton", m_purchaseButton);
    engine::Field(v, "m_purchaseButtonAll", m_purchaseButtonAll);
    engine::Field(v, "m_alreadyEquippedHierarchy", m_alreadyEquippedHierarchy);
    engine::Field(v, "m_notAlreadyEquippedHierarchy", m_notAlreadyEquippedHierarchy);
    engine::Field(v, "m_alreadyEquippedHierarchyAll", m_alreadyEquippedHierarchyAll);
    engine::Field(v, "m_notAlreadyEquippedHierarchyAll", m_notAlreadyEquippedHierarchyAll);
    engine::Field(v, "m_purchaseButtonSelectable", m_purchaseButtonSelectable);
    engine::Field(v, "m_purchaseButtonSelectableAll", m_purchaseButtonSelectableAll);
    engine::Field(v, "m_stockCounterText", m_stockCounterText);
    engine::Field(v, "m_crewInfoPanel", m_crewInfoPanel);
    engine::Field(v, "m_lockedHierarchy", m_lockedHierarchy);
    engine::Field(v, "m_researchUnlockText", m_researchUnlockText);
}

void CrewGearPresetDetailsDisplay::Awake() {
    if (m_subscribed) return;
    m_subscribed = true;
    if (UISelectable* one = m_purchaseButtonSelectable.Get())
        one->OnClick.Subscribe([this] { OnEquipPressed.Invoke(); });
    if (UISelectable* all = m_purchaseButtonSelectableAll.Get())
        all->OnClick.Subscribe([this] { OnEquipAllPressed.Invoke(); });
}

void CrewGearPresetDetailsDisplay::SetUpWithItem(CrewEquipmentCataloguePreset* preset, CrewMemberData* member) {
    SaveData* save = campaign_context::CurrentSave();
    // Without an outfit, a member or a save, the panel keeps what it showed last.
    if (!preset || !member || !save) return;
    const int32_t credits = save->GetCredits();
    // Reaching the needed research is enough: with 30 needed, 29 is locked and 30 is not.
    const bool locked = save->GetResearch() < preset->GetResearchUnlock();
    Show(m_lockedHierarchy, locked);
    if (locked) {
        // All four go off because an unlocked outfit shown earlier has left one of each pair on.
        Show(m_alreadyEquippedHierarchy, false);
        Show(m_notAlreadyEquippedHierarchy, false);
        Show(m_alreadyEquippedHierarchyAll, false);
        Show(m_notAlreadyEquippedHierarchyAll, false);
        m_researchValue.SetValue(preset->GetResearchUnlock());
        if (TextSetter* research = m_researchUnlockText.Get()) research->SetText(m_researchValue.GetProcessed());
    } else {
        // From here one hierarchy of each pair shows and the other hides, first for this member,
        // then for the whole crew.
        const bool worn = crew_gear::IsFullyEquipped(*preset, *member);
        Show(m_alreadyEquippedHierarchy, worn);
        Show(m_notAlreadyEquippedHierarchy, !worn);
        if (!worn)
            if (PurchaseEquipButton* buy = m_purchaseButton.Get()) {
                // Priced for this member alone. The price is shown even when it can't be paid,
                // with the flag telling the button which it is; 500 credits do cover a price of
                // 500.
                const int32_t price = crew_gear::CalculateCost(*save, *preset, *member);
                buy->SetPrice(price, credits >= price);
            }
        // An empty crew counts as dressed.
        bool allWear = true;
        // One member who lacks part of the outfit is enough to offer the whole-crew purchase;
        // empty crew entries are skipped.
        for (const auto& crewMember : save->GetAllCrew())
            if (crewMember && !crew_gear::IsFullyEquipped(*preset, *crewMember)) allWear = false;
        Show(m_alreadyEquippedHierarchyAll, allWear);
        Show(m_notAlreadyEquippedHierarchyAll, !allWear);
        if (!allWear)
            if (PurchaseEquipButton* buy = m_purchaseButtonAll.Get()) {
                // Without a member argument the cost is the whole crew's, checked against the same
                // credits.
                const int32_t price = crew_gear::CalculateCost(*save, *preset);
                buy->SetPrice(price, credits >= price);
            }
    }

    if (TextSetter* title = m_titleTextSetter.Get())
        title->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(preset->GetNameTitle())));
    if (TextSetter* description = m_descriptionTextSetter.Get())
        description->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(preset->GetDescription())));
    // The rest is filled for locked and unlocked outfits alike.
    const int32_t stock = crew_gear::GetNumInStock(*save, *preset);
    // An outfit without items has no scarcest item: nothing to count.
    m_stockValue.SetValue(stock == std::numeric_limits<int32_t>::max() ? 0 : stock);
    if (TextSetter* text = m_stockCounterText.Get()) text->SetText(m_stockValue.GetProcessed());
    if (BattleStationCrewInfoPanel* info = m_crewInfoPanel.Get()) info->SetComparisonItem(preset);

    const Values outfit = OutfitValues(*preset);
    const Values current = WornValues(*preset, *member);
    // The outfit's sum goes in as the value and the worn sum as the one to compare with: armour 5
    // over a worn 3 reaches the display as (5, 3).
    auto show = [](const engine::Handle<UpgradeableStatDisplaySmall>& display, int32_t value, int32_t was) {
        if (UpgradeableStatDisplaySmall* d = display.Get()) d->SetDisplayStat(value, was);
    };
    show(m_armourStatSetter, outfit.armour, current.armour);
    show(m_speedStatSetter, outfit.speed, current.speed);
    show(m_radiationStatSetter, outfit.radiation, current.radiation);
    show(m_vacuumStatSetter, outfit.vacuum, current.vacuum);
    // A locked outfit is tried on too, with the flag passed along.
    crew_gear_figure::TryOn(*member, *preset, locked);
}

// Ends the comparison and takes the tried-on outfit off the figure. The panel's own texts, prices
// and stats stay until the next SetUpWithItem. Without a member neither step happens.
void CrewGearPresetDetailsDisplay::ClearPresetView(CrewMemberData* member) {
    if (!member) return;
    // The cast gives the null the outfit pointer type, so the call resolves to the same
    // SetComparisonItem as in SetUpWithItem.
    if (BattleStationCrewInfoPanel* info = m_crewInfoPanel.Get())
        info->SetComparisonItem(static_cast<const CrewEquipmentCataloguePreset*>(nullptr));
    crew_gear_figure::TakeOff(*member);
}
