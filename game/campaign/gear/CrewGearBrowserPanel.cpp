/*
 * Lets the player browse gear by category or as whole outfits and put the choice on the selected
 * member or the whole crew. Buttons and lists raise events that Awake ties to the handlers here; a
 * selection handler stores the chosen item and variant, or the outfit, and the equip handlers
 * later act on that stored choice. The member is fetched from the screen controller at each step
 * and never kept, so after a change of member RefreshCurrent is enough. Equipping changes the save
 * first and refreshes the displays afterwards.
 */
#include "game/campaign/gear/CrewGearBrowserPanel.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/gear/CrewGearCategorySelectButton.h"
#include "game/campaign/gear/CrewGearEquipping.h"
#include "game/campaign/gear/CrewGearFigurePreview.h"
#include "game/campaign/gear/CrewGearItemDetailsDisplay.h"
#include "game/campaign/gear/CrewGearListPopulator.h"
#include "game/campaign/gear/CrewGearPresetDetailsDisplay.h"
#include "game/campaign/gear/CrewGearPresetListPopulator.h"
#include "game/campaign/gear/CrewGearScreenController.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/input/ControllerRumble.h"

VX_REGISTER_COMPONENT(CrewGearBrowserPanel);

// The quoted names are what the visitor sees; they do not follow when a C++ member is renamed. The
// current selection and the two flags are not visited.
void CrewGearBrowserPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_categories", m_categories);
    engine::Field(v, "m_listPopulator", m_listPopulator);
    engine::Field(v, "m_itemDetailsDisplay", m_itemDetailsDisplay);
    engine::Field(v, "m_gearScreenController", m_gearScreenController);
    engine::Field(v, "m_presetsButton", m_presetsButton);
    engine::Field(v, "m_itemsHierarchy", m_itemsHierarchy);
    engine::Field(v, "m_presetsHierarchy", m_presetsHierarchy);
    engine::Field(v, "m_presetListPopulator", m_presetListPopulator);
    engine::Field(v, "m_presetDetailsDisplay", m_presetDetailsDisplay);
}

// The flag makes a second call return at once. Subscribing twice would run each handler twice per
// press, so one equip would sound and flash twice. Each handle is checked on its own, so a panel
// without an outfit list, for example, still wires up the rest.
void CrewGearBrowserPanel::Awake() {
    if (m_subscribed) return;
    m_subscribed = true;
    for (const auto& handle : m_categories)
        if (CrewGearCategorySelectButton* category = handle.Get())
            category->OnSelectGearType.Subscribe(
                [this](CrewEquipmentType type, const std::string& title) { SelectGearType(type, title); });
    if (CrewGearListPopulator* list = m_listPopulator.Get())
        list->OnSelectItem.Subscribe(
            [this](CrewEquipmentCatalogueItem* item, int32_t variant) { OnItemIsSelected(item, variant); });
    if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get()) {
        details->OnEquipPressed.Subscribe([this] { OnEquip(); });
        details->OnEquipAllPressed.Subscribe([this] { OnEquipAll(); });
        details->GetGameObject().SetActive(false);
    }
    // A change of member passes false, so the list is not asked to select what the new member
    // wears; the equip handlers pass true.
    if (CrewGearScreenController* screen = m_gearScreenController.Get())
        screen->OnCrewMemberChange.Subscribe([this] { RefreshCurrent(false); });
    if (TwoStateButton* presets = m_presetsButton.Get()) presets->OnClick.Subscribe([this] { SelectPresets(); });
    if (CrewGearPresetListPopulator* list = m_presetListPopulator.Get())
        list->OnSelectItem.Subscribe([this](CrewEquipmentCataloguePreset* preset) { OnPresetIsSelected(preset); });
    if (CrewGearPresetDetailsDisplay* details = m_presetDetailsDisplay.Get()) {
        details->OnEquipPressed.Subscribe([this] { OnEquipPreset(); });
        details->OnEquipAllPressed.Subscribe([this] { OnEquipPresetAll(); });
    }
    // The outfits have to be switched off here: m_showingPresets starts false, and
    // ShowPresetsPart(false) leaves their hierarchy alone when it was false already.
    if (engine::GameObject* presets = m_presetsHierarchy.Get()) presets->SetActive(false);
}

// The selection travels through the button's event and reaches SelectGearType only if Awake has
// subscribed by then. It also closes the outfit view if that was open when the panel was last
// disabled.
void CrewGearBrowserPanel::OnEnable() {
    if (!m_categories.empty())
        if (CrewGearCategorySelectButton* first = m_categories.front().Get()) first->ForceSelect();
}

// Null without a screen controller. The equip and refresh methods stop or skip on null, while the
// two selection handlers pass it on to the details.
CrewMemberData* CrewGearBrowserPanel::Member() const {
    CrewGearScreenController* screen = m_gearScreenController.Get();
    return screen ? screen->GetCrewMemberData() : nullptr;
}

void CrewGearBrowserPanel::RefreshIcons() {
    CrewMemberData* member = Member();
    if (!member) return;
    for (const auto& handle : m_categories)
        if (CrewGearCategorySelectButton* category = handle.Get()) category->RefreshIcon(*member);
}

// The order matters: the item hierarchy is switched on, the old details are hidden, and the list
// is filled after that. A selection raised by the list while it fills can then show the details
// again through OnItemIsSelected; hiding them last would undo it.
void CrewGearBrowserPanel::SelectGearType(CrewEquipmentType type, const std::string& titleLanguageText) {
    ShowPresetsPart(false);
    if (SaveData* save = campaign_context::CurrentSave()) save->ClearCrewGearCategory(static_cast<int32_t>(type));
    if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get()) details->GetGameObject().SetActive(false);
    if (CrewGearListPopulator* list = m_listPopulator.Get()) {
        list->ShowEquipmentOfType(type, titleLanguageText);
        if (CrewMemberData* member = Member()) list->RefreshForCrewMember(*member, true);
    }
    // Every button is set, not just the chosen one, so the previous category loses its highlight.
    for (const auto& handle : m_categories)
        if (CrewGearCategorySelectButton* category = handle.Get())
            category->SetHighlighted(category->GetSelectionType() == type);
}

// A null item is stored like any other. It hides the details and makes OnEquip and OnEquipAll
// return early. The variant is kept beside the item because equipping needs both.
void CrewGearBrowserPanel::OnItemIsSelected(CrewEquipmentCatalogueItem* item, int32_t variantIndex) {
    m_currentItem = item;
    m_currentVariantIndex = variantIndex;
    if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get()) {
        details->GetGameObject().SetActive(item != nullptr);
        details->SetUpWithItem(item, variantIndex, Member());
    }
}

// Refreshes only the side on show: with outfits showing it returns before the item part. An
// inactive item list is skipped, as SelectGearType fills it anew when a category is opened.
void CrewGearBrowserPanel::RefreshCurrent(bool selectEquipped) {
    CrewMemberData* member = Member();
    if (!member) return;
    if (m_showingPresets) {
        if (CrewGearPresetListPopulator* list = m_presetListPopulator.Get())
            list->RefreshForCrewMember(*member, selectEquipped);
        if (CrewGearPresetDetailsDisplay* details = m_presetDetailsDisplay.Get(); details && m_currentPreset)
            details->SetUpWithItem(m_currentPreset, member);
        RefreshIcons();
        return;
    }
    if (m_currentItem)
        if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get())
            details->SetUpWithItem(m_currentItem, m_currentVariantIndex, member);
    if (CrewGearListPopulator* list = m_listPopulator.Get(); list && list->GetGameObject().IsActiveInHierarchy())
        list->RefreshForCrewMember(*member, selectEquipped);
    RefreshIcons();
}

// The rumble is part of this call, so a caller must not kick it again. AfterPresetEquipped does
// not come through here, since an outfit has no single gear type; it posts the general sound and
// the rumble itself.
void CrewGearBrowserPanel::PostEquipSound(const CrewEquipmentCatalogueItem& item) {
    const bool boots = item.GetCrewEquipmentType() == CrewEquipmentType::Boots;
    engine::Audio::PostEvent(boots ? "EQUIP_CREW_GEAR_BOOTS" : "EQUIP_CREW_GEAR", &GetGameObject());
    KickPurchaseRumble();
}

void CrewGearBrowserPanel::KickPurchaseRumble() {
    if (ControllerRumble* rumble = ControllerRumble::Instance()) rumble->GetRumbleMixerStamp().Kick();
}

// EquipOn must run before the displays are refreshed, or they would show the old gear. If the
// member, save or item is missing nothing happens, not even the sound. A new colour of the worn
// item costs nothing but still sounds, rumbles and flashes.
void CrewGearBrowserPanel::OnEquip() {
    CrewMemberData* member = Member();
    SaveData* save = campaign_context::CurrentSave();
    if (!member || !save || !m_currentItem) return;
    crew_gear::EquipOn(*save, *member, *m_currentItem, m_currentVariantIndex);
    if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get())
        details->SetUpWithItem(m_currentItem, m_currentVariantIndex, member);
    if (CrewGearScreenController* screen = m_gearScreenController.Get()) screen->RefreshCrewGear();
    PostEquipSound(*m_currentItem);
    crew_gear_figure::PurchaseFlash(*member, *m_currentItem);
    if (CrewGearListPopulator* list = m_listPopulator.Get()) list->RefreshForCrewMember(*member, true);
    RefreshIcons();
}

// The purchase walks the whole crew and does not use the selected member, but the flash, details
// and list do, so without one nothing is bought either.
void CrewGearBrowserPanel::OnEquipAll() {
    CrewMemberData* member = Member();
    SaveData* save = campaign_context::CurrentSave();
    if (!member || !save || !m_currentItem) return;
    crew_gear::EquipOnAll(*save, *m_currentItem, m_currentVariantIndex);
    PostEquipSound(*m_currentItem);
    crew_gear_figure::PurchaseFlash(*member, *m_currentItem);
    if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get())
        details->SetUpWithItem(m_currentItem, m_currentVariantIndex, member);
    if (CrewGearScreenController* screen = m_gearScreenController.Get()) screen->RefreshAllCrewGear();
    if (CrewGearListPopulator* list = m_listPopulator.Get()) list->RefreshForCrewMember(*member, true);
    RefreshIcons();
}

// The earlier state matters only when hiding. From false to false the outfit hierarchy is left
// alone, from true to false it is switched off, and a call with true switches it on in either
// case.
void CrewGearBrowserPanel::ShowPresetsPart(bool presets) {
    const bool was = m_showingPresets;
    m_showingPresets = presets;
    if (TwoStateButton* button = m_presetsButton.Get()) button->SetHighlighted(presets);
    if (engine::GameObject* items = m_itemsHierarchy.Get()) items->SetActive(!presets);
    if (presets)
        if (CrewGearItemDetailsDisplay* details = m_itemDetailsDisplay.Get()) details->GetGameObject().SetActive(false);
    // Showing the outfit list rebuilds it and selects an outfit; hiding it clears the outfit view.
    if (engine::GameObject* outfits = m_presetsHierarchy.Get(); outfits && (presets != was || presets))
        outfits->SetActive(presets);
}

// The category highlights are cleared before the early return, so they go out on each press. A
// press while the outfits already show stops there and does not activate them again.
void CrewGearBrowserPanel::SelectPresets() {
    for (const auto& handle : m_categories)
        if (CrewGearCategorySelectButton* category = handle.Get()) category->SetHighlighted(false);
    if (m_showingPresets) return;
    ShowPresetsPart(true);
}

// The outfit is stored before the details are looked up, so it can be equipped even on a panel
// without outfit details. Null hides the details and clears their view.
void CrewGearBrowserPanel::OnPresetIsSelected(CrewEquipmentCataloguePreset* preset) {
    m_currentPreset = preset;
    CrewGearPresetDetailsDisplay* details = m_presetDetailsDisplay.Get();
    if (!details) return;
    details->GetGameObject().SetActive(preset != nullptr);
    if (preset)
        details->SetUpWithItem(preset, Member());
    else
        details->ClearPresetView(Member());
}

// Shared end of both outfit handlers, reached only after the equip call answered true. The flag
// chooses between refreshing one member's gear and everyone's. The member is looked up again and
// may be null; then the flash, details and lists are skipped, but the sound and rumble still come.
void CrewGearBrowserPanel::AfterPresetEquipped(bool all) {
    CrewMemberData* member = Member();
    if (member && m_currentPreset) crew_gear_figure::PurchaseFlash(*member, *m_currentPreset);
    CrewGearScreenController* screen = m_gearScreenController.Get();
    if (screen) {
        if (all)
            screen->RefreshAllCrewGear();
        else
            screen->RefreshCrewGear();
    }
    if (CrewGearPresetDetailsDisplay* details = m_presetDetailsDisplay.Get(); details && member)
        details->SetUpWithItem(m_currentPreset, member);
    engine::Audio::PostEvent("EQUIP_CREW_GEAR", &GetGameObject());
    KickPurchaseRumble();
    if (member) {
        if (CrewGearListPopulator* list = m_listPopulator.Get(); list && list->GetGameObject().IsActiveInHierarchy())
            list->RefreshForCrewMember(*member, true);
        if (CrewGearPresetListPopulator* list = m_presetListPopulator.Get()) list->RefreshForCrewMember(*member, true);
    }
    RefreshIcons();
}

// Having exactly enough is enough, for research and credits alike: a cost of 190 passes with 190
// credits and is refused with 189. The cost must be worked out before equipping, because equipping
// changes what is worn and in stock.
void CrewGearBrowserPanel::OnEquipPreset() {
    CrewMemberData* member = Member();
    SaveData* save = campaign_context::CurrentSave();
    if (!member || !save || !m_currentPreset) return;
    // The buttons are off for a locked or unaffordable outfit; a scripted press must not get past that.
    if (save->GetResearch() < m_currentPreset->GetResearchUnlock() ||
        crew_gear::CalculateCost(*save, *m_currentPreset, *member) > save->GetCredits())
        return;
    // An outfit already worn changes nothing, and nothing sounds.
    if (!crew_gear::EquipPresetOn(*save, *member, *m_currentPreset)) return;
    AfterPresetEquipped(false);
}

void CrewGearBrowserPanel::OnEquipPresetAll() {
    SaveData* save = campaign_context::CurrentSave();
    if (!Member() || !save || !m_currentPreset) return;
    // The two-argument CalculateCost prices the whole crew, the three-argument one a single
    // member. Mixing them up would compare the credits with the wrong sum.
    if (save->GetResearch() < m_currentPreset->GetResearchUnlock() ||
        crew_gear::CalculateCost(*save, *m_currentPreset) > save->GetCredits())
        return;
    if (!crew_gear::EquipPresetOnAll(*save, *m_currentPreset)) return;
    AfterPresetEquipped(true);
}
