// The home base's ship upgrade screen: the ship's slots by category, the items that fit the chosen
// slot (sorted, at most two locked ones shown), a preview of the chosen item on the dock's model,
// and buying it with the old item's trade-in taken off the price. Livery items are not bought:
// choosing one fits it at once, and the screen offers the livery edits (art flip, the text of a
// text slot or the ship's name). Everything here changes the campaign save in memory only; the
// next campaign save writes it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/campaign/base/BattleStationScreenHooks.h"
#include "game/frame/startup/ShipUpgradeLayout.h"

namespace engine {
class Template;
}
class CustomLiveryCanvasState;
class EditSingleStringPopup;
class FlashManagerFlashSetting;
class GridLayout;
class PurchaseEquipButton;
class SaveData;
class ScrollableArea;
class ShipUpgradeCameraReference;
class ShipUpgradeColourGroupTypeSelection;
class ShipUpgradeCustomColourPopup;
class ShipUpgradeData;
class ShipUpgradeEquippableCatalogueItem;
class ShipUpgradeItemButton;
class ShipUpgradeScreenShip;
class ShipUpgradeSlotButton;
class TextSetter;
class TwoStateButton;
class UIInteractionFilterHookToEvent;
class UIInteractionFilterStandardControllerAutopressDualFilter;
class UISelectable;
class UpgradeableStatDisplaySmall;
class VerticalLayout;

class ShipUpgradeScreenController : public engine::Component, public BattleStationShipUpgradeScreenHook {
public:
    using CategoryType = ShipUpgradeLayout::ShipUpgradeCategoryType;
    using Slot = ShipUpgradeLayout::ShipSlotLayout;

    static constexpr const char* c_statsKey = "screen_spacecraft_stats_display";
    static constexpr const char* c_installAudioEvent = "SHIP_UPGRADE_INSTALL";
    static constexpr const char* c_customTextHeading = "CustomText";
    static constexpr const char* c_textHeading = "Text";
    static constexpr const char* c_shipNamePlaceholder = "##SHIPNAME##";
    static constexpr const char* c_colourCustomHeading = "ColorCustom";

    struct ShipUpgradeCategoryButtonData {
        std::vector<CategoryType> m_categoryFilter;
        std::string m_namedText;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUpInitial() override;
    void ResetShip() override;
    void HideShip() override;

    // nullptr: no category open.
    void SelectCategory(const ShipUpgradeCategoryButtonData* category, TwoStateButton* tsb);
    void SelectSubCategory(const Slot* slot, TwoStateButton* tsb);
    void ItemSelect(ShipUpgradeEquippableCatalogueItem* item);
    void PurchaseCurrent();
    // The item's price less the trade-in of the slot's fitted item; below 0 a refund.
    int32_t GetTradeInPrice(const ShipUpgradeEquippableCatalogueItem& item, const ShipUpgradeData& sud) const;
    // price - round(factor x fitted price), halves to even.
    static int32_t TradeInPrice(int32_t price, int32_t fittedPrice, float factor);
    // By force index, then research threshold, then identifier name.
    static bool SortsBefore(const ShipUpgradeEquippableCatalogueItem* a, const ShipUpgradeEquippableCatalogueItem* b);
    static bool IsLiveryCategory(CategoryType category);
    void RefreshStats();
    void RefreshTextEditView();
    void FlipLiveryArt();
    void ToggleUseShipName();
    // The text popup for the open text slot's own text, and for the ship's name.
    void CustomiseText();
    void RenameShip();
    // The pixel editor on the open custom livery; when it closes the slot shows the painting.
    void CustomiseLiveryArt();
    // The one-picker colour popup on the open text slot's "Color1", framed by the slot's camera.
    void CustomiseTextColour();
    // The popups while they are up.
    CustomLiveryCanvasState* GetPixelEditor() const;
    ShipUpgradeCustomColourPopup* GetTextColourPopup() const;
    static constexpr int32_t c_maxTextCharacters = 25;
    // The flip after `flip`: "0" -> "1" -> "2" -> "3" -> "0"; anything else "0".
    static std::string NextFlip(const std::string& flip);
    // The dock's model shows the record's livery again: the picture drawn anew, then the shaders.
    void RefreshShipLooks();

    const std::map<std::string, engine::Handle<ShipUpgradeCameraReference>>& GetUpgradeCameraLookup() const {
        return m_allUpgradeCameras;
    }
    const std::vector<engine::Handle<TwoStateButton>>& GetCategoryButtons() const { return m_categoryButtons; }
    std::vector<ShipUpgradeSlotButton*> GetSlotButtons() const;
    std::vector<ShipUpgradeItemButton*> GetItemButtons() const;
    const Slot* GetCurrentSlot() const { return m_currentSlot; }
    ShipUpgradeEquippableCatalogueItem* GetCurrentItem() const { return m_currentItem; }
    ShipUpgradeCameraReference* GetCurrentCamera() const;
    // The padding the slot layout was given before each slot button, in order.
    const std::vector<float>& GetSlotPaddings() const { return m_slotPaddings; }
    // Whether the button shows a locked item (made from the locked template).
    bool IsLockedButton(const ShipUpgradeItemButton& button) const;
    // The text popup while it is up.
    EditSingleStringPopup* GetTextPopup() const;

    // Categories.
    std::vector<ShipUpgradeCategoryButtonData> m_categories;
    engine::Handle<VerticalLayout> m_categoryVerticalLayout;
    engine::Handle<ScrollableArea> m_categoryScrollableArea;
    engine::Template* m_categoryButtonTemplate = nullptr;
    engine::Handle<engine::GameObject> m_categoryIsSelectedArea;
    // Slots.
    engine::Handle<VerticalLayout> m_subCategoryVerticalLayout;
    engine::Handle<ScrollableArea> m_subcategoryScrollableArea;
    engine::Template* m_subCategorySlotTemplate = nullptr;
    engine::Template* m_subCategorySlotTemplateLivery = nullptr;
    // Items.
    engine::Handle<GridLayout> m_upgradeSelectGridLayout;
    engine::Template* m_upgradeSelectTemplate = nullptr;
    engine::Template* m_upgradeSelectTemplateLocked = nullptr;
    engine::Template* m_upgradeSelectTemplateLiveryItem = nullptr;
    engine::Handle<ScrollableArea> m_scrollActiveArea;
    // The chosen item's button is brought into view unless it lies inside the area padded by this.
    engine::Vector2 m_itemButtonPadSize{0, 64};
    // The selected item.
    engine::Handle<TextSetter> m_selectedItemName;
    engine::Handle<TextSetter> m_selectedItemDescription;
    std::vector<engine::Handle<UpgradeableStatDisplaySmall>> m_selectedItemStats;
    engine::Handle<engine::GameObject> m_selectedItemStatsParent;
    engine::Handle<PurchaseEquipButton> m_purchaseButton;
    engine::Handle<TwoStateButton> m_purchaseButtonSelectable;
    engine::Handle<engine::GameObject> m_isEquippedHierarchy;
    engine::Handle<engine::GameObject> m_isUnequippedHierarchy;
    engine::Handle<engine::GameObject> m_itemSelectedLocked;
    engine::Handle<TextSetter> m_researchValueTextSetter;
    std::string m_installButtonTextStandard;
    std::string m_installButtonTextRefund;
    // Trade-in.
    float m_tradeInValue = 0.5f;
    float m_tradeInValueEquipmentRacks = 1.0f;
    // Model, cameras and effects.
    engine::Handle<ShipUpgradeScreenShip> m_shipModel;
    engine::Handle<engine::GameObject> m_cameraRoot;
    FlashManagerFlashSetting* m_previewFlashSetting = nullptr;
    FlashManagerFlashSetting* m_purchaseFlashSetting = nullptr;
    // Livery panels.
    engine::Handle<engine::GameObject> m_standardItemHierarchy;
    engine::Handle<engine::GameObject> m_liveryItemHierarchy;
    engine::Handle<engine::GameObject> m_liveryCustomiseButtonHierarchy;
    engine::Handle<engine::GameObject> m_liveryColourableItemHierarchy;
    engine::Handle<engine::GameObject> m_liveryTextItemHierarchy;
    engine::Handle<engine::GameObject> m_customiseHierarchy;
    engine::Handle<engine::GameObject> m_customiseIsAllowedHierarchy;
    engine::Handle<UISelectable> m_liveryFlipButton;
    engine::Handle<TwoStateButton> m_useShipNameButton;
    engine::Handle<UISelectable> m_customiseTextButton;
    engine::Handle<UISelectable> m_renameShipButton;
    engine::Handle<UISelectable> m_liveryCustomiseButton;
    engine::Handle<UISelectable> m_customiseTextColourButton;
    engine::Template* m_changeTextPopup = nullptr;
    engine::Template* m_pixelArtEditorPopup = nullptr;
    engine::Template* m_singleColourSelectPopup = nullptr;
    engine::Handle<TextSetter> m_currentText;
    engine::Handle<TextSetter> m_shipName;
    engine::Handle<TextSetter> m_shipStatsInfo;
    engine::Handle<ShipUpgradeColourGroupTypeSelection> m_colourableConfigDisplay;
    // Input.
    engine::Handle<UIInteractionFilterHookToEvent> m_backButtonEvent;
    engine::Handle<UIInteractionFilterHookToEvent> m_customiseButtonEvent;
    engine::Handle<UIInteractionFilterHookToEvent> m_backFromCustomiseButtonEvent;
    // Pad navigation: the category and slot lists, then the item grid with the livery edits.
    engine::Handle<UIInteractionFilterStandardControllerAutopressDualFilter> m_dualFilterAutopress;
    // The pad's rename button; the Rename button itself lies outside both pad panels.
    engine::Handle<UIInteractionFilterHookToEvent> m_renameShipButtonEvent;

private:
    struct CreatedButton {
        engine::Handle<engine::GameObject> m_object;
        const engine::Template* m_source = nullptr;
    };
    struct CreatedItemButton {
        CreatedButton m_created;
        engine::Handle<ShipUpgradeItemButton> m_button;
        engine::SubscriptionId m_subscription = 0;
    };

    static SaveData* Save();
    static ShipUpgradeData* Ship();
    static const ShipUpgradeLayout* Layout();
    // A free instance of the template from its pool, or a new one, active under `parent`.
    engine::GameObject* TakeFromPool(const engine::Template* source, engine::GameObject* parent);
    void ReturnToPool(const CreatedButton& created);
    void ReturnItemButtons();
    void ReturnSlotButtons();
    void SwitchCamera(ShipUpgradeCameraReference* camera);
    void RefreshItemButtons();
    void ShowItemStats(const ShipUpgradeEquippableCatalogueItem& item, const ShipUpgradeEquippableCatalogueItem* saved);
    void ShowPrice(int32_t price);
    ShipUpgradeSlotButton* CurrentSlotButton() const;
    void Subscribe(const engine::Handle<UISelectable>& button, void (ShipUpgradeScreenController::*action)());
    // Shows the text popup set up with the text; each accepted change goes to `changed`.
    EditSingleStringPopup* ShowTextPopup(const std::string& text, const std::string& headerKey,
                                         const std::string& keyboardHeader, const std::string& keyboardSubtext,
                                         std::function<void(const std::string&)> changed);

    std::vector<engine::Handle<TwoStateButton>> m_categoryButtons;
    std::vector<engine::Handle<engine::GameObject>> m_categoryAlerts;
    std::vector<CreatedButton> m_createdSubCategoryObjects;
    std::vector<engine::Handle<ShipUpgradeSlotButton>> m_createdSubCategoryButtons;
    std::vector<CreatedItemButton> m_createdUpgradeButtons;
    std::map<const engine::Template*, std::vector<engine::Handle<engine::GameObject>>> m_pools;
    std::vector<float> m_slotPaddings;
    const Slot* m_currentSlot = nullptr;
    ShipUpgradeEquippableCatalogueItem* m_currentItem = nullptr;
    std::map<std::string, engine::Handle<ShipUpgradeCameraReference>> m_allUpgradeCameras;
    engine::Handle<ShipUpgradeCameraReference> m_currentCamera;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_buttonSubscriptions;
    std::vector<std::pair<engine::Handle<UIInteractionFilterHookToEvent>, engine::SubscriptionId>> m_inputSubscriptions;
    bool m_started = false;
    engine::Handle<EditSingleStringPopup> m_textPopup;
    engine::Handle<CustomLiveryCanvasState> m_pixelEditor;
    engine::Handle<ShipUpgradeCustomColourPopup> m_textColourPopup;
};
