// The selected gear item's panel: title, description, its four values against what the member
// wears, the stock, and what it costs to put on this member or on the whole crew (or the research
// it still needs).
#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedLanguageDataHelpers.h"

namespace engine {
class GameObject;
}
class BattleStationCrewInfoPanel;
class CrewEquipmentCatalogueItem;
class CrewMemberData;
class PurchaseEquipButton;
class TextSetter;
class UISelectable;
class UpgradeableStatDisplaySmall;

// Holds no item or member between calls, so SetUpWithItem has to be called again whenever the
// selection, the variant, the credits or the worn gear changes. A listener to the equip events
// must know the current selection itself.
class CrewGearItemDetailsDisplay : public engine::Component {
public:
    // What the panel offers for an item and a member.
    struct Offer {
        // Takes precedence in the panel: while it is set, neither the prices nor the equipped
        // states are shown.
        bool locked = false;
        // The member wears this very item in this very variant.
        bool alreadyEquipped = false;
        // Needs the same variant on every crew member, not just the same item.
        bool allAlreadyEquipped = false;
        // Credits for this member alone; 0 means equipping is free, not that the item is locked or
        // worn.
        int32_t price = 0;
        // Comes from crew_gear::EquipAllPrice, which is given the item but not the variant.
        int32_t priceAll = 0;
        int32_t stock = 0;
    };
    static Offer OfferFor(CrewEquipmentCatalogueItem& item, int32_t variantIndex, CrewMemberData& member);

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetUpWithItem(CrewEquipmentCatalogueItem* item, int32_t variantIndex, CrewMemberData* member);

    // Both events carry no arguments and are raised by a press on the matching selectable.
    engine::Event<> OnEquipPressed;
    engine::Event<> OnEquipAllPressed;

    engine::Handle<UpgradeableStatDisplaySmall> m_armourStatSetter;
    engine::Handle<UpgradeableStatDisplaySmall> m_speedStatSetter;
    engine::Handle<UpgradeableStatDisplaySmall> m_radiationStatSetter;
    engine::Handle<UpgradeableStatDisplaySmall> m_vacuumStatSetter;
    engine::Handle<TextSetter> m_titleTextSetter;
    engine::Handle<TextSetter> m_descriptionTextSetter;
    engine::Handle<PurchaseEquipButton> m_purchaseButton;
    engine::Handle<PurchaseEquipButton> m_purchaseButtonAll;
    engine::Handle<engine::GameObject> m_alreadyEquippedHierarchy;
    engine::Handle<engine::GameObject> m_notAlreadyEquippedHierarchy;
    engine::Handle<engine::GameObject> m_alreadyEquippedHierarchyAll;
    engine::Handle<engine::GameObject> m_notAlreadyEquippedHierarchyAll;
    engine::Handle<UISelectable> m_purchaseButtonSelectable;
    engine::Handle<UISelectable> m_purchaseButtonSelectableAll;
    engine::Handle<TextSetter> m_stockCounterText;
    engine::Handle<BattleStationCrewInfoPanel> m_crewInfoPanel;
    engine::Handle<engine::GameObject> m_lockedHierarchy;
    engine::Handle<TextSetter> m_researchUnlockValue;

private:
    // These number holders are members that get a new value at each set-up and then hand their
    // processed form to the text setters.
    ProcessedLanguageDataHelpers::ProcessedLanguageRomanInt m_markNumber;
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_researchValue{"{0:N0}", true};
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_stockValue;
    // Set by the first Awake, which makes later calls harmless.
    bool m_subscribed = false;
};
