/*
 * Fills a scrolling grid with pooled buttons for one gear category and keeps the selection among
 * them. ShowEquipmentOfType swaps the old buttons for new ones, and RefreshForCrewMember then
 * marks what the member wears. Clicks and colour changes on a button come back to SelectItem,
 * which informs outside listeners before it moves the highlight. The created objects and their
 * subscriptions are kept as two parallel lists.
 */
#include "game/interface/filters/UIInteractionFilterStandardControllerAutopressDualFilter.h"
#include "game/campaign/gear/CrewGearListPopulator.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/gear/CrewGearEquipping.h"
#include "game/campaign/gear/CrewGearItemButton.h"
#include "game/campaign/gear/CrewGearScreenController.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/scrolling/ScrollableArea.h"

VX_REGISTER_COMPONENT(CrewGearListPopulator);

void CrewGearListPopulator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_crewGearSelectionButton", m_crewGearSelectionButton);
    engine::Field(v, "m_crewGearSelectionButtonLocked", m_crewGearSelectionButtonLocked);
    engine::Field(v, "m_scrollActiveArea", m_scrollActiveArea);
    engine::Field(v, "m_gearScreenController", m_gearScreenController);
    engine::Field(v, "m_categoryTitleText", m_categoryTitleText);
    engine::Field(v, "m_cycleItemVariantButtons", m_cycleItemVariantButtons);
    engine::Field(v, "m_dualFilterAutopress", m_dualFilterAutopress);
}

void CrewGearListPopulator::Awake() {
    if (m_awoken) return;
    m_awoken = true;
    // The templates' instance IDs serve as pool keys, one for each kind of button, and must be
    // read before the first button is fetched.
    m_orCrewGearSelectionButton = m_crewGearSelectionButton.GetInstanceID();
    m_orCrewGearSelectionButtonLocked = m_crewGearSelectionButtonLocked.GetInstanceID();
}

void CrewGearListPopulator::Start() {
    // Start may subscribe only once, or one press would step over a variant.
    if (m_started) return;
    m_started = true;
    for (const auto& handle : m_cycleItemVariantButtons)
        if (UISelectable* button = handle.Get()) button->OnClick.Subscribe([this] { CycleItemVariant(); });
}

void CrewGearListPopulator::OnEnable() {
    CrewGearScreenController* screen = m_gearScreenController.Get();
    // Coming back into view selects the worn item again, provided the screen has a member.
    if (CrewMemberData* member = screen ? screen->GetCrewMemberData() : nullptr) RefreshForCrewMember(*member, true);
}

// Builds a fresh list at each call and skips objects that are gone, so callers can loop over it
// while m_createdObjects changes.
std::vector<CrewGearItemButton*> CrewGearListPopulator::GetButtons() const {
    std::vector<CrewGearItemButton*> buttons;
    for (const auto& object : m_createdObjects)
        if (engine::GameObject* o = object.Get())
            if (auto* button = o->GetComponent<CrewGearItemButton>()) buttons.push_back(button);
    return buttons;
}

void CrewGearListPopulator::ReturnButtons() {
    PoolManager* pools = PoolManager::Instance();
    for (size_t i = 0; i < m_createdObjects.size(); ++i) {
        engine::GameObject* object = m_createdObjects[i].Get();
        if (!object) continue;
        // Unsubscribing comes before the return to the pool. A button handed out again with its
        // old subscription would call SelectItem twice for one click.
        if (auto* button = object->GetComponent<CrewGearItemButton>())
            button->OnSelectItem.Unsubscribe(m_subscriptions[i]);
        if (pools) pools->ReturnToPool(object);
    }
    // Cleared together, because index i in one list belongs to index i in the other.
    m_createdObjects.clear();
    m_subscriptions.clear();
}

// Sets neither the worn markers nor the selection; RefreshForCrewMember has to follow for those.
// Without a save, catalogue or pool manager the title still changes and the list is left empty.
void CrewGearListPopulator::ShowEquipmentOfType(CrewEquipmentType type, const std::string& titleLanguageText) {
    // The panel above may ask before this list has woken.
    Awake();
    if (TextSetter* title = m_categoryTitleText.Get()) title->SetText(campaign_context::Text(titleLanguageText));
    // Old buttons go back first, so the pools can hand them out again for the new category.
    ReturnButtons();
    if (ScrollableArea* area = m_scrollActiveArea.Get()) area->ResetForRepopulate();
    SaveData* save = campaign_context::CurrentSave();
    const CrewEquipmentCatalogue* catalogue = CrewEquipmentCatalogue::Instance();
    PoolManager* pools = PoolManager::Instance();
    LayoutGrid* grid = m_layoutGrid.Get();
    if (save && catalogue && pools) {
        for (const crew_gear::ListedItem& entry : crew_gear::ListForCategory(*save, catalogue->GetAllOfType(type))) {
            // Template and key are chosen by the same flag and must stay matched, as each kind of
            // button has its own pool key.
            const PoolTemplate& source = entry.locked ? m_crewGearSelectionButtonLocked : m_crewGearSelectionButton;
            const int32_t key = entry.locked ? m_orCrewGearSelectionButtonLocked : m_orCrewGearSelectionButton;
            engine::GameObject* object = source.IsSet() ? pools->GetFromPoolNoReparent(source, key) : nullptr;
            CrewGearItemButton* button = object ? object->GetComponent<CrewGearItemButton>() : nullptr;
            if (!button) continue;
            if (grid) object->GetTransform().SetParent(&grid->GetTransform(), false);
            button->SetUp(entry.item);
            // The subscription and the object are added in the same pass, which keeps the two
            // lists equal in length for ReturnButtons.
            m_subscriptions.push_back(button->OnSelectItem.Subscribe(
                [this](CrewEquipmentCatalogueItem* item, int32_t variant) { SelectItem(item, variant); }));
            m_createdObjects.emplace_back(object);
        }
    }
    // Runs once after the last button has its parent, and before the bounds of the scroll area are
    // refreshed.
    if (grid) grid->RepositionChildren();
    // Reaching an item only shows it; equipping stays with the hold buttons.
    if (UIInteractionFilterStandardControllerAutopressDualFilter* pad = m_dualFilterAutopress.Get())
        pad->SetAutoPressFilterB(true);
    if (ScrollableArea* area = m_scrollActiveArea.Get()) area->RefreshBounds();
}

// Updates the existing buttons without rebuilding the list. If selectEquipped is set but no listed
// item is worn, the selection stays as it was.
void CrewGearListPopulator::RefreshForCrewMember(CrewMemberData& member, bool selectEquipped) {
    SaveData* save = campaign_context::CurrentSave();
    CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
    for (CrewGearItemButton* button : GetButtons()) {
        CrewEquipmentCatalogueItem* item = button->GetItem();
        if (!item) continue;
        const bool equipped = crew_gear::WearsItem(member, *item);
        // Items not worn go back to variant 0, even if the player had cycled them to another
        // colour.
        const int32_t variant = equipped && gear ? gear->GetVariantIndex(item->GetCrewEquipmentType()) : 0;
        const bool affordable =
            save && (save->GetCredits() >= item->GetPrice() || save->GetNumberInStock(item->GetIdentifierName()) > 0);
        button->SetEquipped(equipped, variant, affordable);
        // Comes after SetEquipped, so the button already holds the variant that is announced.
        if (selectEquipped && equipped) SelectItem(item, variant);
    }
}

void CrewGearListPopulator::SelectItem(CrewEquipmentCatalogueItem* item, int32_t variantIndex) {
    // Listeners run first and the buttons are fetched afterwards, so the highlight goes to the
    // list as the listeners left it.
    OnSelectItem.Invoke(item, variantIndex);
    // A null item clears every highlight and, below, disables the cycle buttons.
    for (CrewGearItemButton* button : GetButtons()) button->SetHighlighted(item && button->GetItem() == item);
    // The same limit as in CrewGearItemButton::CycleVariantIndex, which does nothing for an item
    // with no variants.
    const bool variants = item && item->GetNumberOfVariants() > 0;
    for (const auto& handle : m_cycleItemVariantButtons)
        if (UISelectable* button = handle.Get()) button->SetInteractionEnabled(variants);
}

void CrewGearListPopulator::CycleItemVariant() {
    for (CrewGearItemButton* button : GetButtons())
        if (button->IsSelected()) return button->CycleVariantIndex();
}
