/*
 * Works out what an item would cost a member and the whole crew, and fills the details panel with
 * the answer. SetUpWithItem asks OfferFor for the terms, chooses between the locked, equipped and
 * purchasable views, writes the texts and stat comparisons, and finally has the figure try the
 * item on. It neither charges credits nor changes the member's gear: the two buttons only raise
 * events for a listener to act on.
 */
#include "game/campaign/gear/CrewGearItemDetailsDisplay.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"
#include "game/campaign/gear/CrewGearEquipping.h"
#include "game/campaign/gear/CrewGearFigurePreview.h"
#include "game/campaign/upgrades/UpgradeableStatDisplaySmall.h"
#include "game/control/tagging/PurchaseEquipButton.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(CrewGearItemDetailsDisplay);

namespace {
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// Computes the terms from the current save and the member's record without touching the panel,
// which is why it can be static. Without a save, stock, research and the crew-wide price count as
// 0.
CrewGearItemDetailsDisplay::Offer CrewGearItemDetailsDisplay::OfferFor(CrewEquipmentCatalogueItem& item,
                                                                       int32_t variantIndex, CrewMemberData& member) {
    Offer offer;
    SaveData* save = campaign_context::CurrentSave();
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
    const bool sameItem = crew_gear::WearsItem(member, item);
    // The same item in another colour is not yet equipped, so the variant has to match as well.
    const bool sameVariant = sameItem && gear && gear->GetVariantIndex(item.GetCrewEquipmentType()) == variantIndex;
    offer.stock = save ? save->GetNumberInStock(item.GetIdentifierName()) : 0;
    CharacterAppearanceSetUp* looks = CharacterAppearanceSetUp::From(member.GetAppearance());
    const auto* body = looks ? looks->GetModelType() : nullptr;
    // Either reason locks the item: too little research, such as 5 against an unlock value of 8,
    // or a restriction to another body model. A null restriction fits every body, while a member
    // without an appearance set-up has a null body and so fails any restriction.
    offer.locked = (save ? save->GetResearch() : 0) < item.GetResearchUnlock() ||
                   (item.GetDisplayForModelTypeOnly() && item.GetDisplayForModelTypeOnly() != body);
    offer.alreadyEquipped = sameVariant;
    // An item in stock costs nothing, and neither does another variant of an item already worn.
    // With a price of 300, no stock and the item not worn, the price is 300; with one in stock, or
    // with variant 0 worn and variant 1 in view, it is 0.
    offer.price = offer.stock > 0 || sameItem ? 0 : item.GetPrice();
    // Starts as true and is cleared by the first member found without the item.
    bool allWear = true;
    bool otherVariant = false;
    if (save)
        for (const auto& crewMember : save->GetAllCrew()) {
            // Empty crew entries are passed over and do not count as someone lacking the item.
            if (!crewMember) continue;
            if (!crew_gear::WearsItem(*crewMember, item)) {
                allWear = false;
                continue;
            }
            CrewEquipmentSetUp* theirs = CrewEquipmentSetUp::From(crewMember->GetEquipment());
            // One differing colour is enough to keep the offer open: if three members wear the
            // item and one has it in variant 1 while variant 0 is in view, allAlreadyEquipped is
            // false.
            if (theirs && theirs->GetVariantIndex(item.GetCrewEquipmentType()) != variantIndex) otherVariant = true;
        }
    offer.allAlreadyEquipped = allWear && !otherVariant;
    offer.priceAll = save ? crew_gear::EquipAllPrice(*save, item) : 0;
    return offer;
}

void CrewGearItemDetailsDisplay::VisitFields(engine::FieldVisitor& v) {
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
    engine::Field(v, "m_researchUnlockValue", m_researchUnlockValue);
}

void CrewGearItemDetailsDisplay::Awake() {
    // Guards against a second subscription, which would raise each equip event twice per press.
    if (m_subscribed) return;
    m_subscribed = true;
    if (UISelectable* one = m_purchaseButtonSelectable.Get())
        one->OnClick.Subscribe([this] { OnEquipPressed.Invoke(); });
    if (UISelectable* all = m_purchaseButtonSelectableAll.Get())
        all->OnClick.Subscribe([this] { OnEquipAllPressed.Invoke(); });
}

void CrewGearItemDetailsDisplay::SetUpWithItem(CrewEquipmentCatalogueItem* item, int32_t variantIndex,
                                               CrewMemberData* member) {
    // Without both an item and a member the panel and the figure stay as they were.
    if (!item || !member) return;
    // Taken once, so the views, the prices and the figure below all follow the same terms.
    const Offer offer = OfferFor(*item, variantIndex, *member);
    const SaveData* save = campaign_context::CurrentSave();
    const int32_t credits = save ? save->GetCredits() : 0;
    // The stock is written before the locked check, so it is shown for locked items too.
    m_stockValue.SetValue(offer.stock);
    if (TextSetter* stock = m_stockCounterText.Get()) stock->SetText(m_stockValue.GetProcessed());

    Show(m_lockedHierarchy, offer.locked);
    if (offer.locked) {
        // All four hierarchies are switched off by hand because an earlier, unlocked item may have
        // left some of them on.
        Show(m_alreadyEquippedHierarchy, false);
        Show(m_notAlreadyEquippedHierarchy, false);
        Show(m_alreadyEquippedHierarchyAll, false);
        Show(m_notAlreadyEquippedHierarchyAll, false);
        m_researchValue.SetValue(item->GetResearchUnlock());
        if (TextSetter* research = m_researchUnlockValue.Get()) research->SetText(m_researchValue.GetProcessed());
    } else {
        // The two views for this member are opposites, and so are the two for the crew below, so
        // exactly one of each pair is asked to show.
        Show(m_alreadyEquippedHierarchy, offer.alreadyEquipped);
        Show(m_notAlreadyEquippedHierarchy, !offer.alreadyEquipped);
        // The button gets a price only when its view is shown. With 250 credits and a price of 300
        // it is told 300 and false; a price of 0 is affordable with no credits at all.
        if (!offer.alreadyEquipped)
            if (PurchaseEquipButton* buy = m_purchaseButton.Get()) buy->SetPrice(offer.price, credits >= offer.price);
        Show(m_alreadyEquippedHierarchyAll, offer.allAlreadyEquipped);
        Show(m_notAlreadyEquippedHierarchyAll, !offer.allAlreadyEquipped);
        if (!offer.allAlreadyEquipped)
            if (PurchaseEquipButton* buy = m_purchaseButtonAll.Get())
                buy->SetPrice(offer.priceAll, credits >= offer.priceAll);
    }

    // The number must be set before the title text takes its processed form.
    m_markNumber.SetValue(item->GetMarkIndex());
    if (TextSetter* title = m_titleTextSetter.Get())
        title->SetText(campaign_context::Text(item->GetNamedTextTitle(), {m_markNumber.GetProcessed()}));
    if (TextSetter* description = m_descriptionTextSetter.Get())
        description->SetText(campaign_context::Text(item->GetNamedTextDescription()));

    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member->GetEquipment());
    // The comparison is with whatever fills the same equipment type, not with the same item. An
    // empty slot compares as 0.
    const CrewEquipmentCatalogueItem* worn = gear ? gear->GetItem(item->GetCrewEquipmentType()) : nullptr;
    auto show = [](const engine::Handle<UpgradeableStatDisplaySmall>& display, int32_t value, int32_t current) {
        if (UpgradeableStatDisplaySmall* d = display.Get()) d->SetDisplayStat(value, current);
    };
    // The new value goes first and the worn one second: an item with 30 armour looked at over one
    // with 20 passes 30 and 20.
    show(m_armourStatSetter, item->GetArmorValue(), worn ? worn->GetArmorValue() : 0);
    show(m_speedStatSetter, item->GetSpeedBoostPercent(), worn ? worn->GetSpeedBoostPercent() : 0);
    show(m_radiationStatSetter, item->GetRadiationResistanceValue(), worn ? worn->GetRadiationResistanceValue() : 0);
    show(m_vacuumStatSetter, item->GetVacuumResistanceValue(), worn ? worn->GetVacuumResistanceValue() : 0);
    if (BattleStationCrewInfoPanel* info = m_crewInfoPanel.Get()) info->SetComparisonItem(item);
    // Passes the lock on, so a locked item's details can be read while the figure keeps the
    // recorded gear.
    crew_gear_figure::TryOn(*member, *item, variantIndex, offer.locked);
}
