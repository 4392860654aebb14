// The selected outfit's panel: title, description, its items' summed values against what the
// member wears of those types, the stock (the scarcest item's), and what it costs to put it on
// this member or on the whole crew (or the research it still needs).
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
class CrewEquipmentCataloguePreset;
class CrewMemberData;
class PurchaseEquipButton;
class TextSetter;
class UISelectable;
class UpgradeableStatDisplaySmall;

class CrewGearPresetDetailsDisplay : public engine::Component {
public:
    // The four values of the outfit's items, and of what the member wears of the same types.
    struct Values {
        int32_t armour = 0, speed = 0, radiation = 0, vacuum = 0;
        bool operator==(const Values&) const = default;
    };
    static Values OutfitValues(const CrewEquipmentCataloguePreset& preset);
    static Values WornValues(const CrewEquipmentCataloguePreset& preset, CrewMemberData& member);

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    void SetUpWithItem(CrewEquipmentCataloguePreset* preset, CrewMemberData* member);
    void ClearPresetView(CrewMemberData* member);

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
    engine::Handle<TextSetter> m_researchUnlockText;

private:
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_researchValue{"{0:N0}", true};
    ProcessedLanguageDataHelpers::ProcessedLanguageInt m_stockValue;
    bool m_subscribed = false;
};
