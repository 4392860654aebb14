/*
 * Runs the ship upgrade screen as a chain of selections: SelectCategory builds the slot buttons,
 * SelectSubCategory builds the item buttons of one slot, and ItemSelect fills the detail panel.
 * The later steps share m_currentSlot and m_currentItem, which the earlier ones set. A purchase,
 * or the choice of an unlocked livery item, writes to the ship record in the current save, and
 * that record decides what counts as fitted. After such a change RefreshItemButtons,
 * RefreshShipLooks and RefreshTextEditView bring the view back in line with it. List entries come
 * from pools and go back to them on each rebuild.
 */
#include "game/campaign/upgrades/ShipUpgradeScreenController.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/culture/NumberFormatter.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/EditSingleStringPopup.h"
#include "game/campaign/ship/SetShipLiveryTexture.h"
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopressDualFilter.h"
#include "game/campaign/ship/ShipGraphics.h"
#include "game/campaign/ship/ShipUpgradeScreenShip.h"
#include "game/campaign/upgrades/ShipUpgradeCameraReference.h"
#include "game/campaign/upgrades/ShipUpgradeColourGroupTypeSelection.h"
#include "game/campaign/upgrades/ShipUpgradeCustomColourPopup.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeItemButton.h"
#include "game/campaign/upgrades/ShipUpgradeSlotButton.h"
#include "game/campaign/upgrades/UpgradeableStatDisplaySmall.h"
#include "game/control/tagging/PurchaseEquipButton.h"
#include "game/frame/FlashManagerFlashSetting.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipUpgradeData.h"
#include "game/frame/startup/GameMode.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/buttons/TwoStateButtonScrollableArea.h"
#include "game/interface/filters/UIInteractionFilterHookToEvent.h"
#include "game/interface/input/ControllerRumble.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/GridLayout.h"
#include "game/interface/layout/VerticalLayout.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/interface/scrolling/ScrollableArea.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(ShipUpgradeScreenController);

namespace {

// Runs `setUp` once the popup shows: at once when the queue showed it straight away, else when its
// turn comes (its object wakes only then).
void WhenStarted(OstervaineCommon::UIPopUp& popup, std::function<void(OstervaineCommon::UIPopUp*)> setUp) {
    // The active test has to come before the subscription: a popup that is already showing may
    // have raised its start event, and setUp would then wait for a call that doesn't come.
    if (popup.GetGameObject().IsActiveInHierarchy()) return setUp(&popup);
    popup.OnPopupStart.Subscribe(std::move(setUp));
}
using CategoryType = ShipUpgradeScreenController::CategoryType;

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
void Show(const engine::Handle<TextSetter>& setter, const std::string& text) {
    if (TextSetter* s = setter.Get()) s->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
}
// The culture is looked up on each call, so a number shown after a language change takes the new
// grouping. The 64-bit parameter takes both the ship's value and the research thresholds.
std::string Grouped(int64_t value) {
    return engine::Utf16::ToUtf8(engine::NumberFormatter::FormatN0(value, LanguageCatalogue::GetCurrentCultureInfo()));
}
// The entry's buttons hand drags that start on them to the list's area.
void LinkScroll(engine::GameObject& entry, const engine::Handle<ScrollableArea>& area) {
    std::vector<TwoStateButtonScrollableArea*> buttons;
    entry.GetComponentsInChildren(buttons, true);
    for (TwoStateButtonScrollableArea* button : buttons) button->SetScrollArea(area.Get());
}
// Gives null when the slot has no upgrade or one of another type, so callers must read null as
// nothing fitted. Callers compare the result with catalogue items by address, not by name.
ShipUpgradeEquippableCatalogueItem* Fitted(const ShipUpgradeData& ship, const std::string& slot) {
    return dynamic_cast<ShipUpgradeEquippableCatalogueItem*>(ship.GetUpgrade(slot));
}
}  // namespace

// A category button carries a list of categories rather than one, so a single button can open the
// slots of several.
void ShipUpgradeScreenController::ShipUpgradeCategoryButtonData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_categoryFilter", m_categoryFilter);
    engine::Field(v, "m_namedText", m_namedText);
}

// Hands the visitor the templates, scene handles and tuning values. The pools, created buttons,
// subscriptions and current selection are left out because they are runtime state that Start and
// the selection methods build.
void ShipUpgradeScreenController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_categories", m_categories);
    engine::Field(v, "m_categoryVerticalLayout", m_categoryVerticalLayout);
    engine::Field(v, "m_categoryScrollableArea", m_categoryScrollableArea);
    engine::Field(v, "m_categoryButtonTemplate", m_categoryButtonTemplate);
    engine::Field(v, "m_categoryIsSelectedArea", m_categoryIsSelectedArea);
    engine::Field(v, "m_subCategoryVerticalLayout", m_subCategoryVerticalLayout);
    engine::Field(v, "m_subcategoryScrollableArea", m_subcategoryScrollableArea);
    engine::Field(v, "m_subCategorySlotTemplate", m_subCategorySlotTemplate);
    engine::Field(v, "m_subCategorySlotTemplateLivery", m_subCategorySlotTemplateLivery);
    engine::Field(v, "m_upgradeSelectGridLayout", m_upgradeSelectGridLayout);
    engine::Field(v, "m_upgradeSelectTemplate", m_upgradeSelectTemplate);
    engine::Field(v, "m_upgradeSelectTemplateLocked", m_upgradeSelectTemplateLocked);
    engine::Field(v, "m_upgradeSelectTemplateLiveryItem", m_upgradeSelectTemplateLiveryItem);
    engine::Field(v, "m_scrollActiveArea", m_scrollActiveArea);
    engine::Field(v, "m_itemButtonPadSize", m_itemButtonPadSize);
    engine::Field(v, "m_selectedItemName", m_selectedItemName);
    engine::Field(v, "m_selectedItemDescription", m_selectedItemDescription);
    engine::Field(v, "m_selectedItemStats", m_selectedItemStats);
    engine::Field(v, "m_selectedItemStatsParent", m_selectedItemStatsParent);
    engine::Field(v, "m_purchaseButton", m_purchaseButton);
    engine::Field(v, "m_purchaseButtonSelectable", m_purchaseButtonSelectable);
    engine::Field(v, "m_isEquippedHierarchy", m_isEquippedHierarchy);
    engine::Field(v, "m_isUnequippedHierarchy", m_isUnequippedHierarchy);
    engine::Field(v, "m_itemSelectedLocked", m_itemSelectedLocked);
    engine::Field(v, "m_researchValueTextSetter", m_researchValueTextSetter);
    engine::Field(v, "m_installButtonTextStandard", m_installButtonTextStandard);
    engine::Field(v, "m_installButtonTextRefund", m_installButtonTextRefund);
    engine::Field(v, "m_tradeInValue", m_tradeInValue);
    engine::Field(v, "m_tradeInValueEquipmentRacks", m_tradeInValueEquipmentRacks);
    engine::Field(v, "m_shipModel", m_shipModel);
    engine::Field(v, "m_cameraRoot", m_cameraRoot);
    engine::Field(v, "m_previewFlashSetting", m_previewFlashSetting);
    engine::Field(v, "m_purchaseFlashSetting", m_purchaseFlashSetting);
    engine::Field(v, "m_standardItemHierarchy", m_standardItemHierarchy);
    engine::Field(v, "m_liveryItemHierarchy", m_liveryItemHierarchy);
    engine::Field(v, "m_liveryCustomiseButtonHierarchy", m_liveryCustomiseButtonHierarchy);
    engine::Field(v, "m_liveryColourableItemHierarchy", m_liveryColourableItemHierarchy);
    engine::Field(v, "m_liveryTextItemHierarchy", m_liveryTextItemHierarchy);
    engine::Field(v, "m_customiseHierarchy", m_customiseHierarchy);
    engine::Field(v, "m_customiseIsAllowedHierarchy", m_customiseIsAllowedHierarchy);
    engine::Field(v, "m_liveryFlipButton", m_liveryFlipButton);
    engine::Field(v, "m_useShipNameButton", m_useShipNameButton);
    engine::Field(v, "m_customiseTextButton", m_customiseTextButton);
    engine::Field(v, "m_renameShipButton", m_renameShipButton);
    engine::Field(v, "m_changeTextPopup", m_changeTextPopup);
    engine::Field(v, "m_liveryCustomiseButton", m_liveryCustomiseButton);
    engine::Field(v, "m_customiseTextColourButton", m_customiseTextColourButton);
    engine::Field(v, "m_pixelArtEditorPopup", m_pixelArtEditorPopup);
    engine::Field(v, "m_singleColourSelectPopup", m_singleColourSelectPopup);
    engine::Field(v, "m_currentText", m_currentText);
    engine::Field(v, "m_shipName", m_shipName);
    engine::Field(v, "m_shipStatsInfo", m_shipStatsInfo);
    engine::Field(v, "m_colourableConfigDisplay", m_colourableConfigDisplay);
    engine::Field(v, "m_backButtonEvent", m_backButtonEvent);
    engine::Field(v, "m_customiseButtonEvent", m_customiseButtonEvent);
    engine::Field(v, "m_backFromCustomiseButtonEvent", m_backFromCustomiseButtonEvent);
    engine::Field(v, "m_dualFilterAutopress", m_dualFilterAutopress);
    engine::Field(v, "m_renameShipButtonEvent", m_renameShipButtonEvent);
}

SaveData* ShipUpgradeScreenController::Save() { return campaign_context::CurrentSave(); }

// Null without a current save. The pointer reaches into that save, so the methods here ask for it
// again instead of storing it on the screen, and popup callbacks ask again when they run.
ShipUpgradeData* ShipUpgradeScreenController::Ship() {
    SaveData* save = Save();
    return save ? &save->GetShipUpgradeData() : nullptr;
}

// Null when there is no current mode or its layout is of another type. Callers then build no
// slots, and treat no slot as a flip slot.
const ShipUpgradeLayout* ShipUpgradeScreenController::Layout() {
    const GameMode* mode = campaign_context::CurrentMode();
    return mode ? dynamic_cast<const ShipUpgradeLayout*>(mode->GetUpgradeLayout()) : nullptr;
}

// This test decides several things at once: which slot template is used, whether slots get
// padding, whether the pad's autopress is on, and whether choosing an unlocked item fits it
// without payment.
bool ShipUpgradeScreenController::IsLiveryCategory(CategoryType category) {
    return category == CategoryType::Livery || category == CategoryType::BaseTexture ||
           category == CategoryType::LiveryText;
}

void ShipUpgradeScreenController::Subscribe(const engine::Handle<UISelectable>& button,
                                            void (ShipUpgradeScreenController::*action)()) {
    // The button handle is kept beside the subscription id, because OnDestroy needs both and the
    // button may be gone by then. A button that isn't assigned is skipped.
    if (UISelectable* b = button.Get())
        m_buttonSubscriptions.emplace_back(button, b->OnClick.Subscribe([this, action] { (this->*action)(); }));
}

// Builds one button per category, then wires the fixed buttons and input events, and ends with the
// stats line. Slots and items are not built here; they wait for SelectCategory.
void ShipUpgradeScreenController::Start() {
    m_started = true;
    SaveData* save = Save();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    VerticalLayout* layout = m_categoryVerticalLayout.Get();
    for (const ShipUpgradeCategoryButtonData& category : m_categories) {
        if (!content || !m_categoryButtonTemplate) break;
        engine::GameObject* entry =
            content->Instantiate(*m_categoryButtonTemplate, layout ? &layout->GetGameObject() : &GetGameObject(),
                                 GetGameObject().GetScene());
        if (!entry) continue;
        entry->SetActive(true);
        if (layout) layout->AddChild(*entry);
        LinkScroll(*entry, m_categoryScrollableArea);
        auto* button = entry->GetComponent<TwoStateButton>();
        if (!button) continue;
        button->SetText(campaign_context::Text(category.m_namedText));
        // The badge marks a category with an item newly unlocked by research.
        engine::GameObject* alert = nullptr;
        // The badge is looked for by name among the entry's direct children. A template without
        // one leaves alert null, which the handle and SetActive later accept.
        for (size_t i = 0; i < entry->GetChildCount(); ++i)
            if (entry->GetChild(i)->GetName() == "Alert") alert = entry->GetChild(i);
        // One unlocked category in the filter is enough to show the badge, so a button covering
        // three categories lights up when just one of them has news.
        bool unlocked = false;
        for (CategoryType type : category.m_categoryFilter)
            unlocked = unlocked || (save && save->IsShipUpgradeCategoryUnlocked(static_cast<int32_t>(type)));
        if (alert) alert->SetActive(unlocked);
        const size_t index = m_categoryButtons.size();
        m_categoryButtons.emplace_back(button);
        m_categoryAlerts.emplace_back(alert);
        engine::Handle<TwoStateButton> handle(button);
        // Opening a category counts as having seen its news: the flags of its whole filter are
        // cleared in the save, where the badge test above reads them, and the badge goes off at
        // once. The button is held by handle, so a destroyed one resolves to null.
        button->OnClick.Subscribe([this, index, handle] {
            if (index >= m_categories.size()) return;
            SelectCategory(&m_categories[index], handle.Get());
            if (SaveData* s = Save())
                for (CategoryType type : m_categories[index].m_categoryFilter)
                    s->ClearShipUpgradeCategory(static_cast<int32_t>(type));
            SetActive(m_categoryAlerts[index], false);
        });
    }
    // The slot and item area stays hidden until SelectCategory is given a category.
    SetActive(m_categoryIsSelectedArea, false);
    if (ScrollableArea* scroll = m_categoryScrollableArea.Get()) scroll->RefreshBounds();

    // This button and the use-name button are held as TwoStateButton handles, while Subscribe
    // takes a UISelectable handle. They are therefore wired by hand, but into the same list, so
    // OnDestroy releases them in the same way.
    if (TwoStateButton* purchase = m_purchaseButtonSelectable.Get())
        m_buttonSubscriptions.emplace_back(engine::Handle<UISelectable>(purchase),
                                           purchase->OnClick.Subscribe([this] { PurchaseCurrent(); }));
    Subscribe(m_liveryFlipButton, &ShipUpgradeScreenController::FlipLiveryArt);
    Subscribe(m_customiseTextButton, &ShipUpgradeScreenController::CustomiseText);
    Subscribe(m_renameShipButton, &ShipUpgradeScreenController::RenameShip);
    Subscribe(m_liveryCustomiseButton, &ShipUpgradeScreenController::CustomiseLiveryArt);
    Subscribe(m_customiseTextColourButton, &ShipUpgradeScreenController::CustomiseTextColour);
    if (TwoStateButton* useName = m_useShipNameButton.Get())
        m_buttonSubscriptions.emplace_back(engine::Handle<UISelectable>(useName),
                                           useName->OnClick.Subscribe([this] { ToggleUseShipName(); }));
    // Going back means selecting no category: the highlights go out, the item buttons return to
    // their pools and the area is hidden.
    if (UIInteractionFilterHookToEvent* back = m_backButtonEvent.Get())
        m_inputSubscriptions.emplace_back(back, back->OnAction.Subscribe([this] { SelectCategory(nullptr, nullptr); }));
    if (UIInteractionFilterHookToEvent* rename = m_renameShipButtonEvent.Get())
        m_inputSubscriptions.emplace_back(rename, rename->OnAction.Subscribe([this] { RenameShip(); }));
    SetActive(m_customiseHierarchy, false);
    SetActive(m_customiseIsAllowedHierarchy, false);
    if (UIInteractionFilterHookToEvent* customise = m_customiseButtonEvent.Get())
        m_inputSubscriptions.emplace_back(customise, customise->OnAction.Subscribe([this] {
            // The customise panel and the prompt that offers it trade places. This event opens the
            // panel and hides the prompt, and the back event below does the reverse.
            SetActive(m_customiseHierarchy, true);
            SetActive(m_customiseIsAllowedHierarchy, false);
        }));
    if (UIInteractionFilterHookToEvent* backFrom = m_backFromCustomiseButtonEvent.Get())
        m_inputSubscriptions.emplace_back(backFrom, backFrom->OnAction.Subscribe([this] {
            SetActive(m_customiseHierarchy, false);
            SetActive(m_customiseIsAllowedHierarchy, true);
        }));
    RefreshStats();
}

// The callbacks recorded in these lists capture the screen itself, so they are removed before it
// goes. Each source is reached through its handle, because buttons and filters may be destroyed
// first.
void ShipUpgradeScreenController::OnDestroy() {
    for (auto& [button, id] : m_buttonSubscriptions)
        if (UISelectable* b = button.Get()) b->OnClick.Unsubscribe(id);
    m_buttonSubscriptions.clear();
    for (auto& [filter, id] : m_inputSubscriptions)
        if (UIInteractionFilterHookToEvent* f = filter.Get()) f->OnAction.Unsubscribe(id);
    m_inputSubscriptions.clear();
    // Just the item buttons in use still carry a subscription; those in the pools lost theirs in
    // ReturnItemButtons.
    for (CreatedItemButton& created : m_createdUpgradeButtons)
        if (ShipUpgradeItemButton* button = created.m_button.Get())
            button->OnSelectItem.Unsubscribe(created.m_subscription);
    m_createdUpgradeButtons.clear();
}

// The screen reopens with no category chosen. Name and stats are read again from the record, so
// changes made while the screen was off show up.
void ShipUpgradeScreenController::OnEnable() {
    SelectCategory(nullptr, nullptr);
    if (ShipUpgradeData* ship = Ship()) Show(m_shipName, ship->GetShipName());
    RefreshStats();
}

// Turns the slot camera off along with the screen. Clearing the handle matters as well:
// SelectSubCategory switches cameras only on a difference, so a remembered camera would stay dark
// when the same slot is opened again.
void ShipUpgradeScreenController::OnDisable() {
    if (ShipUpgradeCameraReference* camera = m_currentCamera.Get()) camera->GetGameObject().SetActive(false);
    m_currentCamera = {};
}

// Prepares the model and collects the slot cameras. It has to run before a slot is opened for that
// slot to find its camera.
void ShipUpgradeScreenController::SetUpInitial() {
    if (ShipUpgradeScreenShip* model = m_shipModel.Get()) model->SetUpInitial();
    m_allUpgradeCameras.clear();
    if (engine::GameObject* root = m_cameraRoot.Get()) {
        std::vector<ShipUpgradeCameraReference*> cameras;
        root->GetComponentsInChildren(cameras, true);
        // Cameras are keyed by the reference name that slots also use, which is how
        // SelectSubCategory finds them. If two cameras share a name, the later one replaces the
        // earlier.
        for (ShipUpgradeCameraReference* camera : cameras) m_allUpgradeCameras[camera->GetUpgradeReference()] = camera;
    }
}

void ShipUpgradeScreenController::ResetShip() {
    if (ShipUpgradeScreenShip* model = m_shipModel.Get()) model->ResetShip();
}

void ShipUpgradeScreenController::HideShip() {
    if (ShipUpgradeScreenShip* model = m_shipModel.Get()) model->HideShip();
}

void ShipUpgradeScreenController::RefreshStats() {
    ShipUpgradeData* ship = Ship();
    if (!ship) return;
    PlayerShipStatistics& stats = ship->GetShipStatistics();
    // The first count is widened before the addition, so the sum is made in 64 bits. With 12
    // missions won and 3 lost the line shows 15.
    const int64_t flown = static_cast<int64_t>(stats.GetMissionsSuccessful().Get()) + stats.GetMissionsFailed().Get();
    Show(m_shipStatsInfo, NamedTextSource::Text(c_statsKey, {std::to_string(flown), Grouped(ship->GetCurrentValue())}));
}

// Hands out an active object made from the given template, reusing a returned one if possible.
// Null comes back for a null template, a missing content library or a failed creation, so callers
// check before using it.
engine::GameObject* ShipUpgradeScreenController::TakeFromPool(const engine::Template* source,
                                                              engine::GameObject* parent) {
    if (!source) return nullptr;
    std::vector<engine::Handle<engine::GameObject>>& pool = m_pools[source];
    // Handles in a pool may have died with their objects. Dead ones are dropped here until a live
    // one turns up or the pool is empty.
    while (!pool.empty()) {
        engine::Handle<engine::GameObject> free = pool.back();
        pool.pop_back();
        if (engine::GameObject* object = free.Get()) {
            object->SetActive(true);
            return object;
        }
    }
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // The parent matters only for a newly made object; a reused one stays under the parent it
    // first got. A template must therefore keep to one list, or its pooled entries would turn up
    // in the wrong place.
    engine::GameObject* object =
        content ? content->Instantiate(*source, parent ? parent : &GetGameObject(), GetGameObject().GetScene())
                : nullptr;
    if (object) object->SetActive(true);
    return object;
}

// The object is switched off but not destroyed, and filed under the template it came from. Filing
// it under another would make TakeFromPool hand out the wrong kind of button.
void ShipUpgradeScreenController::ReturnToPool(const CreatedButton& created) {
    engine::GameObject* object = created.m_object.Get();
    if (!object) return;
    object->SetActive(false);
    m_pools[created.m_source].emplace_back(object);
}

// The subscription must go before the button is pooled. SelectSubCategory subscribes again on
// reuse, so a leftover callback would run ItemSelect twice for one click.
void ShipUpgradeScreenController::ReturnItemButtons() {
    for (CreatedItemButton& created : m_createdUpgradeButtons) {
        if (ShipUpgradeItemButton* button = created.m_button.Get())
            button->OnSelectItem.Unsubscribe(created.m_subscription);
        ReturnToPool(created.m_created);
    }
    m_createdUpgradeButtons.clear();
    // The grid has to forget its entries too, or the next rebuild would add the reused objects to
    // a list that still holds them.
    if (GridLayout* grid = m_upgradeSelectGridLayout.Get()) grid->ClearList(false);
}

// Empties the three parallel slot lists together, since an index must mean the same entry in each,
// then clears the layout and readies the scroll area for new entries.
void ShipUpgradeScreenController::ReturnSlotButtons() {
    for (const CreatedButton& created : m_createdSubCategoryObjects) ReturnToPool(created);
    m_createdSubCategoryObjects.clear();
    m_createdSubCategoryButtons.clear();
    m_slotPaddings.clear();
    if (VerticalLayout* layout = m_subCategoryVerticalLayout.Get()) layout->ClearList(false);
    if (ScrollableArea* scroll = m_subcategoryScrollableArea.Get()) scroll->ResetForRepopulate();
}

// Leaves out entries without a slot button, so an index in this result need not match an index in
// the created lists.
std::vector<ShipUpgradeSlotButton*> ShipUpgradeScreenController::GetSlotButtons() const {
    std::vector<ShipUpgradeSlotButton*> buttons;
    for (const auto& handle : m_createdSubCategoryButtons)
        if (handle) buttons.push_back(handle.Get());
    return buttons;
}

std::vector<ShipUpgradeItemButton*> ShipUpgradeScreenController::GetItemButtons() const {
    std::vector<ShipUpgradeItemButton*> buttons;
    for (const CreatedItemButton& created : m_createdUpgradeButtons)
        if (created.m_button) buttons.push_back(created.m_button.Get());
    return buttons;
}

ShipUpgradeCameraReference* ShipUpgradeScreenController::GetCurrentCamera() const { return m_currentCamera.Get(); }

// What makes a button locked is the template it was created from, not the item's state now. A
// button that isn't in the current grid gives false.
bool ShipUpgradeScreenController::IsLockedButton(const ShipUpgradeItemButton& button) const {
    for (const CreatedItemButton& created : m_createdUpgradeButtons)
        if (created.m_button.Get() == &button) return created.m_created.m_source == m_upgradeSelectTemplateLocked;
    return false;
}

// Opens a category and goes straight on to its first slot. A null category closes the area
// instead, leaving the slot buttons in place until the next category replaces them.
void ShipUpgradeScreenController::SelectCategory(const ShipUpgradeCategoryButtonData* category, TwoStateButton* tsb) {
    // With a null tsb no live button matches, so this loop also clears the highlight.
    for (const auto& button : m_categoryButtons)
        if (TwoStateButton* b = button.Get()) b->SetHighlighted(b == tsb);
    ReturnItemButtons();
    if (!category) {
        SetActive(m_categoryIsSelectedArea, false);
        return;
    }
    ReturnSlotButtons();
    const ShipUpgradeLayout* layout = Layout();
    ShipUpgradeData* ship = Ship();
    VerticalLayout* slotLayout = m_subCategoryVerticalLayout.Get();
    bool afterLivery = false;
    if (layout && ship) {
        // The filter is the outer loop, so slots appear in the order of the filter's categories
        // and, within one category, in the order of the layout.
        for (CategoryType type : category->m_categoryFilter) {
            for (const Slot& slot : layout->GetSlots()) {
                if (slot.m_category != type) continue;
                const bool livery = IsLiveryCategory(type);
                const engine::Template* source = livery ? m_subCategorySlotTemplateLivery : m_subCategorySlotTemplate;
                engine::GameObject* entry = TakeFromPool(source, slotLayout ? &slotLayout->GetGameObject() : nullptr);
                if (!entry) continue;
                // Once a livery slot has been met the flag stays set for the rest of the list. Two
                // ordinary slots followed by two livery slots get paddings of 50, 50, 0 and 0.
                afterLivery = afterLivery || livery;
                const float padding = afterLivery ? 0.0f : 50.0f;
                m_slotPaddings.push_back(padding);
                if (slotLayout) {
                    // The padding is set before the child is added, so that it is in force for
                    // this entry.
                    slotLayout->SetPadding(padding);
                    slotLayout->AddChild(*entry);
                }
                LinkScroll(*entry, m_subcategoryScrollableArea);
                m_createdSubCategoryObjects.push_back({entry, source});
                auto* button = entry->GetComponent<ShipUpgradeSlotButton>();
                // The handle is stored even when the component is missing, which keeps this list
                // in step with the objects and paddings. The object itself is already recorded, so
                // it still goes back to its pool.
                m_createdSubCategoryButtons.emplace_back(button);
                if (!button) continue;
                const ShipUpgradeEquippableCatalogueItem* fitted = Fitted(*ship, slot.m_slotReferenceName);
                // The button, and later m_currentSlot, keep the slot's address rather than a copy.
                // The layout's slot list must therefore stay where it is while the screen refers
                // to it.
                button->SetUp(slot.GetFullString(), fitted ? fitted->GetFullTextTitle() : std::string(), &slot,
                              [this](const Slot* s, TwoStateButton* b) { SelectSubCategory(s, b); });
            }
        }
    }
    SetActive(m_categoryIsSelectedArea, true);
    if (ScrollableArea* scroll = m_subcategoryScrollableArea.Get()) scroll->RefreshBounds();
    // The first slot opens by itself. If the category gave no slots both arguments are null, and
    // SelectSubCategory then clears the slot and turns the camera off.
    ShipUpgradeSlotButton* first = m_createdSubCategoryButtons.empty() ? nullptr : m_createdSubCategoryButtons[0].Get();
    SelectSubCategory(first ? first->GetSlot() : nullptr, first ? first->GetSelectable() : nullptr);
}

// Orders by forced index, then research threshold, then identifier. An item with index 0 and
// threshold 500 comes before one with index 1 and threshold 0, and the name settles ties, so the
// grid order is repeatable.
bool ShipUpgradeScreenController::SortsBefore(const ShipUpgradeEquippableCatalogueItem* a,
                                              const ShipUpgradeEquippableCatalogueItem* b) {
    if (a->GetForceSortIndex() != b->GetForceSortIndex()) return a->GetForceSortIndex() < b->GetForceSortIndex();
    if (a->GetResearchUnlockThreshold() != b->GetResearchUnlockThreshold())
        return a->GetResearchUnlockThreshold() < b->GetResearchUnlockThreshold();
    return a->GetIdentifierName() < b->GetIdentifierName();
}

// Opens one slot: resets the effects of the slot being left, rebuilds the item grid, moves the
// camera and finally selects the fitted item. A null slot leaves the grid empty.
void ShipUpgradeScreenController::SelectSubCategory(const Slot* slot, TwoStateButton* tsb) {
    for (const auto& handle : m_createdSubCategoryButtons)
        if (ShipUpgradeSlotButton* button = handle.Get())
            if (TwoStateButton* b = button->GetSelectable()) {
                b->SetHighlighted(b == tsb);
                // The pad comes back from the item grid to the open slot, not to the list's top.
                b->SetIsDefault(b == tsb);
            }
    ReturnItemButtons();
    // The reset belongs after the old buttons are gone, and both ways out of this method call
    // RefreshBounds once the new content is settled.
    if (ScrollableArea* scroll = m_scrollActiveArea.Get()) scroll->ResetForRepopulate();
    // The model parts of the old slot may still show a previewed item. They have to be reset
    // before m_currentSlot is overwritten, because the old slot's name is what finds them.
    if (m_currentSlot)
        if (ShipUpgradeScreenShip* model = m_shipModel.Get())
            for (ShipUpgradeSystemReference* reference : model->GetReferences(m_currentSlot->m_slotReferenceName))
                reference->ResetEffect();
    // Set before the grid is built, because GetTradeInPrice reads the current slot to find the
    // item being traded in.
    m_currentSlot = slot;
    SaveData* save = Save();
    ShipUpgradeData* ship = Ship();
    auto* catalogue = ShipUpgradeEquippableCatalogue::Instance();
    if (!slot || !save || !ship || !catalogue) {
        SwitchCamera(nullptr);
        if (ScrollableArea* scroll = m_scrollActiveArea.Get()) scroll->RefreshBounds();
        return;
    }
    // The list is taken by reference, so the sort reorders the catalogue's own list. The order
    // also decides which locked items are offered below.
    std::vector<ShipUpgradeEquippableCatalogueItem*>& items = catalogue->GetAllItems();
    std::stable_sort(items.begin(), items.end(), [](auto* a, auto* b) { return a && b && SortsBefore(a, b); });
    const ShipUpgradeEquippableCatalogueItem* fitted = Fitted(*ship, slot->m_slotReferenceName);
    GridLayout* grid = m_upgradeSelectGridLayout.Get();
    // At most two items beyond the player's research are shown. With research 100, equal forced
    // indices and thresholds 50, 100, 200, 300 and 400, the first two are available, 200 and 300
    // appear locked, and 400 is left out.
    int lockedCount = 0;
    ShipUpgradeEquippableCatalogueItem* equippedShown = nullptr;
    for (ShipUpgradeEquippableCatalogueItem* item : items) {
        if (!item || item->GetCategoryType() != slot->m_category) continue;
        const engine::Template* source = nullptr;
        // Reaching the threshold exactly is enough to unlock an item. ItemSelect and
        // PurchaseCurrent draw the line at the same place, so the three have to change together.
        if (save->GetResearch() >= item->GetResearchUnlockThreshold())
            source =
                slot->m_category == CategoryType::Livery ? m_upgradeSelectTemplateLiveryItem : m_upgradeSelectTemplate;
        else if (lockedCount < 2) {
            source = m_upgradeSelectTemplateLocked;
            ++lockedCount;
        } else {
            continue;
        }
        engine::GameObject* entry = TakeFromPool(source, grid ? &grid->GetGameObject() : nullptr);
        if (!entry) continue;
        if (grid) grid->AddChild(*entry);
        LinkScroll(*entry, m_scrollActiveArea);
        // The template is stored with the object because ReturnToPool files by it and
        // IsLockedButton reads it.
        CreatedItemButton created{{entry, source}, entry->GetComponent<ShipUpgradeItemButton>(), 0};
        if (ShipUpgradeItemButton* button = created.m_button.Get()) {
            button->SetUp(item);
            const bool equipped = item == fitted;
            // Affordable is judged on the price after trade-in, so an item dearer than the
            // player's credits can still be within reach.
            button->SetEquipped(equipped, save->GetCredits() >= GetTradeInPrice(*item, *ship));
            if (equipped) equippedShown = item;
            // The pad enters the grid on the fitted item; pooled buttons may carry an old mark.
            if (UISelectable* selectable = button->GetButton()) selectable->SetIsDefault(equipped);
            created.m_subscription = button->OnSelectItem.Subscribe(
                [this](ShipUpgradeEquippableCatalogueItem* chosen) { ItemSelect(chosen); });
        }
        // Recorded even if the entry has no item button, so that the object is returned to its
        // pool with the others.
        m_createdUpgradeButtons.push_back(created);
    }
    // Livery items are fitted on choice, so reaching one with the pad must not fit it.
    if (UIInteractionFilterStandardControllerAutopressDualFilter* dual = m_dualFilterAutopress.Get())
        dual->SetAutoPressFilterB(!IsLiveryCategory(slot->m_category));
    auto camera = m_allUpgradeCameras.find(slot->m_slotReferenceName);
    ShipUpgradeCameraReference* slotCamera = camera == m_allUpgradeCameras.end() ? nullptr : camera->second.Get();
    // Slots may share a camera, and then nothing is switched. A slot without a camera gives null
    // here, which turns the previous one off.
    if (slotCamera != m_currentCamera.Get()) SwitchCamera(slotCamera);
    if (ScrollableArea* scroll = m_scrollActiveArea.Get()) scroll->RefreshBounds();
    // Comes last because ItemSelect highlights and scrolls among the buttons just made. The item
    // is already fitted, so selecting it changes nothing in the record.
    if (equippedShown) ItemSelect(equippedShown);
}

// The old camera goes off before the new one comes on, so the two are not active together. Null
// leaves no slot camera active.
void ShipUpgradeScreenController::SwitchCamera(ShipUpgradeCameraReference* camera) {
    if (ShipUpgradeCameraReference* current = m_currentCamera.Get()) current->GetGameObject().SetActive(false);
    m_currentCamera = camera;
    if (camera) camera->GetGameObject().SetActive(true);
}

// Price 1000 against a fitted item of 500 at factor 0.5 gives 750. A fitted price of 5 at 0.5 is
// 2.5 and rounds to 2, while 7 is 3.5 and rounds to 4. The result is negative when the trade-in is
// worth more: 100 against 400 at 0.5 gives -100, a refund.
int32_t ShipUpgradeScreenController::TradeInPrice(int32_t price, int32_t fittedPrice, float factor) {
    const double tradeIn = std::nearbyint(static_cast<double>(factor) * fittedPrice);  // halves to even
    return static_cast<int32_t>(price - static_cast<int64_t>(tradeIn));
}

// Prices an item against whatever is fitted in the current slot, so it is meaningful just for
// items of that slot. With no slot or nothing fitted the trade-in is zero and the full price
// stands.
int32_t ShipUpgradeScreenController::GetTradeInPrice(const ShipUpgradeEquippableCatalogueItem& item,
                                                     const ShipUpgradeData& sud) const {
    const ShipUpgradeEquippableCatalogueItem* fitted =
        m_currentSlot ? Fitted(sud, m_currentSlot->m_slotReferenceName) : nullptr;
    // The factor follows the category of the item being bought, not that of the item handed in.
    const float factor =
        item.GetCategoryType() == CategoryType::EquipmentRackSlot ? m_tradeInValueEquipmentRacks : m_tradeInValue;
    return TradeInPrice(item.GetPrice(), fitted ? fitted->GetPrice() : 0, factor);
}

// Slots are matched by address, which works because the buttons were given the same pointers that
// m_currentSlot holds.
ShipUpgradeSlotButton* ShipUpgradeScreenController::CurrentSlotButton() const {
    for (const auto& handle : m_createdSubCategoryButtons)
        if (ShipUpgradeSlotButton* button = handle.Get(); button && button->GetSlot() == m_currentSlot) return button;
    return nullptr;
}

// Updates the buttons in place, so the scroll position and highlight survive. Both credits and the
// fitted item enter into the trade-in prices, so a change to either can alter the state of the
// whole grid.
void ShipUpgradeScreenController::RefreshItemButtons() {
    SaveData* save = Save();
    ShipUpgradeData* ship = Ship();
    if (!save || !ship || !m_currentSlot) return;
    const ShipUpgradeEquippableCatalogueItem* fitted = Fitted(*ship, m_currentSlot->m_slotReferenceName);
    for (ShipUpgradeItemButton* button : GetItemButtons())
        if (ShipUpgradeEquippableCatalogueItem* item = button->GetItem())
            button->SetEquipped(item == fitted, save->GetCredits() >= GetTradeInPrice(*item, *ship));
    // The slot button shows the fitted item's title, or an empty one when nothing is fitted.
    if (ShipUpgradeSlotButton* slotButton = CurrentSlotButton())
        slotButton->SetItem(fitted ? fitted->GetFullTextTitle() : std::string());
}

// Redraws the model from the record, so callers must write their change first. Without a ship, a
// model or its graphics it does nothing.
void ShipUpgradeScreenController::RefreshShipLooks() {
    ShipUpgradeData* ship = Ship();
    ShipUpgradeScreenShip* model = m_shipModel.Get();
    ShipGraphics* graphics = model ? model->m_shipGraphics.Get() : nullptr;
    if (!ship || !graphics) return;
    // The livery picture is drawn anew for the changed record, then the shaders follow it.
    if (SetShipLiveryTexture* livery = graphics->m_livery.Get()) {
        const SaveData* save = Save();
        livery->SetFromShipUpgrade(*ship, save && save->IsChicken(), false);
    }
    graphics->RefreshShaderOnly(*ship);
}

// Takes the price after trade-in. A price of -100 gets the refund label, while 0 still gets the
// standard one.
void ShipUpgradeScreenController::ShowPrice(int32_t price) {
    const SaveData* save = Save();
    if (PurchaseEquipButton* purchase = m_purchaseButton.Get())
        purchase->SetPrice(price, save && save->GetCredits() >= price);
    if (TwoStateButton* label = m_purchaseButtonSelectable.Get())
        label->SetText(campaign_context::Text(price < 0 ? m_installButtonTextRefund : m_installButtonTextStandard));
}

// Compares the chosen item's values with those of the fitted one. Displays beyond the item's
// values are switched off, so none keeps a number from the previous selection.
void ShipUpgradeScreenController::ShowItemStats(const ShipUpgradeEquippableCatalogueItem& item,
                                                const ShipUpgradeEquippableCatalogueItem* saved) {
    const std::vector<std::string> sprites = item.GetStatSprites();
    const std::vector<int32_t> values = item.GetStatValues();
    const std::vector<int32_t> compare = saved ? saved->GetStatValues() : std::vector<int32_t>{};
    for (size_t i = 0; i < m_selectedItemStats.size(); ++i) {
        UpgradeableStatDisplaySmall* display = m_selectedItemStats[i].Get();
        if (!display) continue;
        const bool shown = i < values.size();
        display->GetGameObject().SetActive(shown);
        if (!shown) continue;
        if (i < sprites.size()) display->SetSprite(sprites[i]);
        // With nothing to compare, a value is set against itself and shows no difference. If the
        // fitted item has fewer values, its last one is used again: 5, 7, 9 against 4, 6 compares
        // 9 with 6.
        const int32_t against = compare.empty() ? values[i] : compare[std::min(i, compare.size() - 1)];
        display->SetDisplayStat(values[i], against);
    }
    // The stats block as a whole shows only when the fitted item has values to compare with.
    SetActive(m_selectedItemStatsParent, !compare.empty());
}

// Shows an item in the detail panel and previews it on the ship. An unlocked livery item is also
// fitted on the spot, while other items wait for PurchaseCurrent.
void ShipUpgradeScreenController::ItemSelect(ShipUpgradeEquippableCatalogueItem* item) {
    SaveData* save = Save();
    ShipUpgradeData* ship = Ship();
    if (!item || !save || !ship || !m_currentSlot) return;
    // Set even for a locked item, since PurchaseCurrent and CustomiseLiveryArt act on it; the
    // purchase therefore tests the research threshold itself.
    m_currentItem = item;
    for (ShipUpgradeItemButton* button : GetItemButtons()) {
        button->SetHighlighted(button->GetItem() == item);
        ScrollableArea* area = m_scrollActiveArea.Get();
        // The view scrolls only when the chosen button lies outside the area, allowing for the pad
        // size, so a click on a visible button doesn't move the list. The world position is turned
        // into the area's local space before scrolling.
        const engine::Vector3 at = button->GetGameObject().GetTransform().GetPosition();
        if (area && button->GetItem() == item && !area->IsInBounds(at, m_itemButtonPadSize))
            area->SetScrollByCentreTo(area->GetGameObject().GetTransform().InverseTransformPoint(at));
    }
    const std::string& slotName = m_currentSlot->m_slotReferenceName;
    const bool locked = save->GetResearch() < item->GetResearchUnlockThreshold();
    const CategoryType category = item->GetCategoryType();
    auto* livery = dynamic_cast<ShipUpgradeEquippableLiveryCatalogueItem*>(item);
    // Each branch below sets the standard, livery, colour and text panels as well as the customise
    // prompt. A branch that left one out would let it linger from the previous item, so a new
    // panel needs a line in all of them.
    SetActive(m_itemSelectedLocked, locked);
    if (locked) {
        SetActive(m_liveryItemHierarchy, false);
        SetActive(m_liveryTextItemHierarchy, false);
        SetActive(m_liveryColourableItemHierarchy, false);
        SetActive(m_standardItemHierarchy, false);
        SetActive(m_customiseIsAllowedHierarchy, false);
        Show(m_researchValueTextSetter, Grouped(item->GetResearchUnlockThreshold()));
    } else if (category == CategoryType::LiveryText) {
        // The empty livery item has no text to edit, so its text panel and customise prompt stay
        // off. An item that isn't of the livery type counts as having text.
        const bool text = !(livery && livery->IsEmptyItem());
        SetActive(m_liveryItemHierarchy, false);
        SetActive(m_liveryColourableItemHierarchy, false);
        SetActive(m_standardItemHierarchy, false);
        SetActive(m_liveryTextItemHierarchy, text);
        SetActive(m_customiseIsAllowedHierarchy, text);
    } else if (category == CategoryType::BaseTexture) {
        SetActive(m_liveryColourableItemHierarchy, true);
        // The colour display is bound to the slot before the fitting step further down, which may
        // call ForceToSelection on it.
        if (ShipUpgradeColourGroupTypeSelection* colours = m_colourableConfigDisplay.Get()) colours->SetUp(slotName);
        SetActive(m_customiseIsAllowedHierarchy, true);
        SetActive(m_liveryItemHierarchy, false);
        SetActive(m_liveryTextItemHierarchy, false);
        SetActive(m_standardItemHierarchy, false);
    } else if (category == CategoryType::Livery) {
        SetActive(m_liveryItemHierarchy, true);
        // Only a custom livery gets the button that opens the pixel editor.
        SetActive(m_liveryCustomiseButtonHierarchy, livery && livery->IsCustomLivery());
        SetActive(m_liveryColourableItemHierarchy, false);
        SetActive(m_liveryTextItemHierarchy, false);
        SetActive(m_standardItemHierarchy, false);
        SetActive(m_customiseIsAllowedHierarchy, false);
    } else {
        SetActive(m_standardItemHierarchy, true);
        SetActive(m_liveryItemHierarchy, false);
        SetActive(m_liveryColourableItemHierarchy, false);
        SetActive(m_liveryTextItemHierarchy, false);
        SetActive(m_customiseIsAllowedHierarchy, false);
    }
    Show(m_selectedItemName, item->GetFullTextTitle());
    Show(m_selectedItemDescription, NamedTextSource::Text(item->GetDescriptionNamedText()));

    const ShipUpgradeEquippableCatalogueItem* saved = Fitted(*ship, slotName);
    // Compared by address with the record as it stands before this selection changes anything. An
    // item already fitted skips the fitting step and keeps its colour choice.
    bool equipped = item == saved;
    if (!equipped && !locked && IsLiveryCategory(category)) {
        // Livery costs nothing: choosing it fits it.
        const ShipUpgradeLayout* layout = Layout();
        ship->SetUpgrade(slotName, item, layout && layout->IsFlipSlot(slotName));
        if (livery && category == CategoryType::BaseTexture && livery->ShouldDefaultToColor()) {
            // The item's default colour goes through the display when there is one. Otherwise the
            // same choice is written straight to the record: the colour index as text, with custom
            // colours turned off.
            if (ShipUpgradeColourGroupTypeSelection* colours = m_colourableConfigDisplay.Get()) {
                colours->ForceToSelection(livery->GetDefaultToColourIndex());
            } else {
                ship->SetExtraInfo(ShipUpgradeData::c_baseTextureSlot, ShipUpgradeData::c_colourSelectionHeading,
                                   std::to_string(livery->GetDefaultToColourIndex()));
                ship->SetExtraInfo(ShipUpgradeData::c_baseTextureSlot, c_colourCustomHeading, "false");
            }
        }
        // The record is complete at this point, upgrade and colours both, so the ship is redrawn
        // once with the final state.
        RefreshShipLooks();
        RefreshItemButtons();
        // The record now holds the new item, so the locals follow it. The rest of the method then
        // shows it as equipped and compares its stats with themselves.
        saved = item;
        equipped = true;
    } else if (!equipped) {
        // Reached for items that are not fitted, including locked ones. A fitted item needs no
        // price.
        ShowPrice(GetTradeInPrice(*item, *ship));
    }
    // Waits until after the fitting step, so that the text comes from the updated record.
    if (category == CategoryType::LiveryText && !locked) RefreshTextEditView();
    SetActive(m_isEquippedHierarchy, equipped);
    SetActive(m_isUnequippedHierarchy, !equipped);
    ShowItemStats(*item, saved);

    if (ShipUpgradeScreenShip* model = m_shipModel.Get()) {
        for (ShipUpgradeSystemReference* reference : model->GetReferences(slotName)) {
            if (locked) {
                // A locked item is not previewed: the model keeps showing what is fitted, and a
                // flash left over from an earlier selection is stopped.
                reference->SetUp(const_cast<ShipUpgradeEquippableCatalogueItem*>(saved));
                reference->StopPreviewFlash(true);
                continue;
            }
            reference->SetUp(item);
            // The preview flash marks an item that is shown but not owned in this slot. A livery
            // item fitted above already counts as equipped and doesn't flash.
            if (!equipped && m_previewFlashSetting)
                reference->SetPreviewFlash(*m_previewFlashSetting);
            else
                reference->StopPreviewFlash(true);
        }
    }
}

// Buys the selected item for the current slot. Payment and fitting come first, then the buttons
// and panel, and the purchase effects last.
void ShipUpgradeScreenController::PurchaseCurrent() {
    SaveData* save = Save();
    ShipUpgradeData* ship = Ship();
    if (!save || !ship || !m_currentSlot || !m_currentItem) return;
    const std::string& slotName = m_currentSlot->m_slotReferenceName;
    ShipUpgradeEquippableCatalogueItem* item = m_currentItem;
    // Without this a second press would charge for nothing: an item of 1000 traded in against
    // itself at factor 0.5 would cost another 500.
    if (Fitted(*ship, slotName) == item) return;
    // The hold-to-buy button takes presses only while affordable; a locked item is never for sale.
    const int32_t price = GetTradeInPrice(*item, *ship);
    if (save->GetCredits() < price || save->GetResearch() < item->GetResearchUnlockThreshold()) return;
    // The price was worked out while the old item was still fitted. After SetUpgrade the same call
    // would trade the new item in against itself. A price of -100 adds 100 credits here.
    save->ModifyCredits(-price);
    const ShipUpgradeLayout* layout = Layout();
    ship->SetUpgrade(slotName, item, layout && layout->IsFlipSlot(slotName));
    // Needs both the new credits and the new fitted item, so it follows the payment and the
    // fitting.
    RefreshItemButtons();
    // The item now equals the fitted one, so this call swaps the purchase view for the equipped
    // view and leaves the record alone.
    ItemSelect(item);
    if (ShipUpgradeScreenShip* model = m_shipModel.Get())
        for (ShipUpgradeSystemReference* reference : model->GetReferences(slotName)) {
            // Comes after ItemSelect, which sets these references up again and stops their
            // preview, so the purchase flash starts on top of the final state.
            reference->StopPreviewFlash(false);
            if (m_purchaseFlashSetting) reference->DoPurchaseFlash(*m_purchaseFlashSetting);
        }
    engine::Audio::PostEvent(c_installAudioEvent, &GetGameObject());
    if (ControllerRumble* rumble = ControllerRumble::Instance()) rumble->GetRumbleMixerStamp().Kick();
    // The stats line includes the ship's current value, so it is read again after the purchase.
    RefreshStats();
}

// The flip state is stored as text and steps through four values: unset becomes "0", then "1",
// "2", "3" and back to "0". Unknown text also restarts at "0".
std::string ShipUpgradeScreenController::NextFlip(const std::string& flip) {
    if (flip.empty()) return "0";
    if (flip == "0") return "1";
    if (flip == "1") return "2";
    if (flip == "2") return "3";
    return "0";
}

// The flip belongs to the slot rather than to the item, and a missing entry is treated as unset.
void ShipUpgradeScreenController::FlipLiveryArt() {
    ShipUpgradeData* ship = Ship();
    if (!ship || !m_currentSlot) return;
    const std::string& slotName = m_currentSlot->m_slotReferenceName;
    ship->SetExtraInfo(slotName, ShipUpgradeData::c_flipHeading,
                       NextFlip(ship->GetExtraInfo(slotName, ShipUpgradeData::c_flipHeading).value_or("")));
    RefreshShipLooks();
}

// The flag reads "true" for the player's own text and "false" for the ship's name. A slot with no
// flag counts as not "true", so its first press turns own text on.
void ShipUpgradeScreenController::ToggleUseShipName() {
    ShipUpgradeData* ship = Ship();
    if (!ship || !m_currentSlot) return;
    const std::string& slotName = m_currentSlot->m_slotReferenceName;
    if (ship->GetExtraInfo(slotName, c_customTextHeading).value_or("") == "true") {
        // The typed text stays in the record while the ship's name is in use, so the next toggle
        // brings it back.
        ship->SetExtraInfo(slotName, c_customTextHeading, "false");
    } else {
        ship->SetExtraInfo(slotName, c_customTextHeading, "true");
        const std::string text = ship->GetExtraInfo(slotName, c_textHeading).value_or("");
        // Own text starts as a copy of the ship's name when nothing was typed or the placeholder
        // is still there. From then on the copy is separate, and renaming the ship doesn't change
        // it.
        if (text.empty() || text == c_shipNamePlaceholder)
            ship->SetExtraInfo(slotName, c_textHeading, ship->GetShipName());
    }
    RefreshTextEditView();
    RefreshShipLooks();
}

// Fills the text panel from the record of the current slot, so callers store their change before
// calling it. Without a slot it does nothing.
void ShipUpgradeScreenController::RefreshTextEditView() {
    ShipUpgradeData* ship = Ship();
    if (!ship || !m_currentSlot) return;
    const std::string& slotName = m_currentSlot->m_slotReferenceName;
    // Only an explicit "false" means the ship's name. A slot without the flag shows its stored
    // text, which may be empty.
    const bool usesName = ship->GetExtraInfo(slotName, c_customTextHeading).value_or("") == "false";
    Show(m_currentText, usesName ? ship->GetShipName() : ship->GetExtraInfo(slotName, c_textHeading).value_or(""));
    if (TwoStateButton* button = m_useShipNameButton.Get()) button->SetHighlighted(usesName);
}

EditSingleStringPopup* ShipUpgradeScreenController::GetTextPopup() const { return m_textPopup.Get(); }

// Shared by livery text and ship renaming: it opens the editor, passes typed text to the given
// callback and refreshes the view on dismissal. Null means that no editor was opened.
EditSingleStringPopup* ShipUpgradeScreenController::ShowTextPopup(const std::string& text, const std::string& headerKey,
                                                                  const std::string& keyboardHeader,
                                                                  const std::string& keyboardSubtext,
                                                                  std::function<void(const std::string&)> changed) {
    OstervaineCommon::UIPopupManager* manager = OstervaineCommon::UIPopupManager::Instance();
    // A text popup that still resolves blocks a second one, so two editors can't write at the same
    // time.
    if (!manager || !m_changeTextPopup || m_textPopup) return nullptr;
    OstervaineCommon::UIPopUp* popup = manager->DisplayPopup(*m_changeTextPopup);
    auto* editor = popup ? popup->GetGameObject().GetComponent<EditSingleStringPopup>() : nullptr;
    if (!editor) return nullptr;
    m_textPopup = editor;
    editor->SetUp(text, campaign_context::Text(headerKey), c_maxTextCharacters, keyboardHeader, keyboardSubtext);
    // The popup's events go with the popup: nothing to unsubscribe when it is dismissed.
    // The popup may outlive the hub's scene: its callbacks hold the screen by handle.
    engine::Handle<ShipUpgradeScreenController> self(this);
    editor->OnTextChange.Subscribe([self, changed = std::move(changed)](const std::string& typed) {
        // The callbacks passed in capture the screen as a raw pointer, so they may run only after
        // this handle has been checked. Calling them from elsewhere would lose that protection.
        if (self) changed(typed);
    });
    popup->OnPopupDismissed.Subscribe([self](OstervaineCommon::UIPopUp*) {
        if (ShipUpgradeScreenController* screen = self.Get()) {
            screen->RefreshTextEditView();
            screen->RefreshShipLooks();
        }
    });
    return editor;
}

// Turns own text on for the slot, gives it a starting value and opens the editor on it.
void ShipUpgradeScreenController::CustomiseText() {
    ShipUpgradeData* ship = Ship();
    if (!ship || !m_currentSlot) return;
    // Copied rather than referenced, because the editor's callback runs later, when another slot
    // may be current. Typed text still goes to the slot it was opened for.
    const std::string slotName = m_currentSlot->m_slotReferenceName;
    ship->SetExtraInfo(slotName, c_customTextHeading, "true");
    const std::string text = ship->GetExtraInfo(slotName, c_textHeading).value_or("");
    if (text.empty() || text == c_shipNamePlaceholder) ship->SetExtraInfo(slotName, c_textHeading, ship->GetShipName());
    // The flag and the starting text are already stored, so the panel and the popup begin with the
    // same words.
    RefreshTextEditView();
    ShowTextPopup(ship->GetExtraInfo(slotName, c_textHeading).value_or(""), "screen_spacecraft_heading_edit_text",
                  "keyboard_liverytext", "keyboard_liverytext_sub", [this, slotName](const std::string& typed) {
                      if (ShipUpgradeData* s = Ship()) s->SetExtraInfo(slotName, c_textHeading, typed);
                      RefreshTextEditView();
                      RefreshShipLooks();
                  });
}

// Works without an open slot, since the name belongs to the ship as a whole.
void ShipUpgradeScreenController::RenameShip() {
    ShipUpgradeData* ship = Ship();
    if (!ship) return;
    ShowTextPopup(ship->GetShipName(), "screen_spacecraft_heading_edit_shipname", "keyboard_shipname",
                  "keyboard_shipname_sub", [this](const std::string& typed) {
                      ShipUpgradeData* s = Ship();
                      if (!s) return;
                      s->SetShipName(typed);
                      // Shows the name as the record returns it, not as it was typed. The text
                      // panel and the model are refreshed too, since livery text may be using the
                      // ship's name.
                      Show(m_shipName, s->GetShipName());
                      RefreshTextEditView();
                      RefreshShipLooks();
                  });
}

CustomLiveryCanvasState* ShipUpgradeScreenController::GetPixelEditor() const { return m_pixelEditor.Get(); }

ShipUpgradeCustomColourPopup* ShipUpgradeScreenController::GetTextColourPopup() const {
    return m_textColourPopup.Get();
}

// Opens the pixel editor for the selected custom livery. Another kind of item, or an editor that
// is still open, makes it return without doing anything.
void ShipUpgradeScreenController::CustomiseLiveryArt() {
    auto* livery = dynamic_cast<ShipUpgradeEquippableLiveryCatalogueItem*>(m_currentItem);
    OstervaineCommon::UIPopupManager* manager = OstervaineCommon::UIPopupManager::Instance();
    if (!m_currentSlot || !livery || !livery->IsCustomLivery() || !manager || !m_pixelArtEditorPopup || m_pixelEditor)
        return;
    OstervaineCommon::UIPopUp* popup = manager->DisplayPopup(*m_pixelArtEditorPopup);
    if (!popup) return;
    // The slot name and the livery are fixed when the popup opens, so the result goes to that slot
    // even if the selection has changed by the time the popup is dismissed.
    const std::string slotName = m_currentSlot->m_slotReferenceName;
    engine::Handle<ShipUpgradeScreenController> self(this);
    // Set up once the popup shows: its brushes are made when its object wakes.
    WhenStarted(*popup, [self, livery](OstervaineCommon::UIPopUp* shown) {
        // The screen may have gone while the popup waited its turn, so it is checked before the
        // editor is set up. m_pixelEditor is set here and not at opening, because the popup may
        // not have started before.
        ShipUpgradeScreenController* screen = self.Get();
        auto* editor = shown->GetGameObject().GetComponentInChildren<CustomLiveryCanvasState>(true);
        if (!screen || !editor) return;
        screen->m_pixelEditor = editor;
        editor->Setup(livery);
    });
    // Subscribed outside the start callback, so it is in place however soon the popup is
    // dismissed.
    popup->OnPopupDismissed.Subscribe([self, slotName, livery](OstervaineCommon::UIPopUp*) {
        ShipUpgradeScreenController* screen = self.Get();
        ShipUpgradeData* ship = Ship();
        if (!screen || !ship) return;
        const ShipUpgradeLayout* layout = Layout();
        // The livery is put into the slot again even if it was already there, and the ship is then
        // redrawn so that the edited picture shows.
        ship->SetUpgrade(slotName, livery, layout && layout->IsFlipSlot(slotName));
        screen->RefreshShipLooks();
        screen->RefreshItemButtons();
    });
}

// Opens the colour picker for the slot's text, unless one that was already set up is still open.
void ShipUpgradeScreenController::CustomiseTextColour() {
    OstervaineCommon::UIPopupManager* manager = OstervaineCommon::UIPopupManager::Instance();
    if (!m_currentSlot || !manager || !m_singleColourSelectPopup || m_textColourPopup) return;
    OstervaineCommon::UIPopUp* popup = manager->DisplayPopup(*m_singleColourSelectPopup);
    if (!popup) return;
    // A copy again, because the set-up may run later, when the popup's turn comes.
    const std::string slotName = m_currentSlot->m_slotReferenceName;
    engine::Handle<ShipUpgradeScreenController> self(this);
    WhenStarted(*popup, [self, slotName](OstervaineCommon::UIPopUp* shown) {
        ShipUpgradeScreenController* screen = self.Get();
        auto* colours = shown->GetGameObject().GetComponentInChildren<ShipUpgradeCustomColourPopup>(true);
        if (!screen || !colours) return;
        screen->m_textColourPopup = colours;
        colours->SetUp(slotName, screen->m_allUpgradeCameras, true);
        // Colour changes reach the ship while the picker is open, so nothing needs to be applied
        // on dismissal.
        colours->OnColoursChanged.Subscribe([self] {
            if (ShipUpgradeScreenController* s = self.Get()) s->RefreshShipLooks();
        });
    });
}
