/*
 * Fills the crew member card and keeps it up to date. SetDisplayedCrewMemberDefault stores the
 * member and fills in all parts, and the other methods work on that stored member, doing nothing
 * while there is none. SetComparisonItem recalculates the gear values with another item or outfit
 * and shows them beside the plain ones, without changing what the member wears. The edit buttons
 * open a popup whose closing only sets a flag; the next Update sees it, saves the campaign and
 * redraws the portrait and names.
 */
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"

#include <map>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/EditCharacterPopup.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/upgrades/UpgradeableStatDisplay.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/equipment/CrewEquipmentCatalogueItem.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"

VX_REGISTER_COMPONENT(BattleStationCrewInfoPanel);

namespace {
using Values = BattleStationCrewInfoPanel::Values;
using ItemType = CrewEquipmentCatalogueItem::CrewEquipmentType;

// An unset handle is passed over, so a card may leave out any of its optional parts.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(TextSetter* target, const std::string& text) {
    if (target) target->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(text)));
}

// An exact half goes to the even neighbour: a factor of 1.125 is 112.5 percent and shows as 112.
int32_t Percent(double factor) { return engine::Mathf::RoundToIntHalfEven(static_cast<float>(factor) * 100.0f); }

// The member's items by type (nullptr for a member without the crew subsystem's gear record).
CrewEquipmentSetUp* GearOf(CrewMemberData& cmd) { return CrewEquipmentSetUp::From(cmd.GetEquipment()); }

// This helper and the two after it count a missing item as 0, so replacing nothing subtracts
// nothing.
int32_t Armour(const CrewEquipmentCatalogueItem* item) { return item ? item->GetArmorValue() : 0; }
int32_t Radiation(const CrewEquipmentCatalogueItem* item) { return item ? item->GetRadiationResistanceValue() : 0; }
int32_t Vacuum(const CrewEquipmentCatalogueItem* item) { return item ? item->GetVacuumResistanceValue() : 0; }
}  // namespace

// The member works out its own totals. The order here must match the order of the fields in
// Values, since they are filled by position.
Values BattleStationCrewInfoPanel::PlainValues(CrewMemberData& cmd) {
    return {cmd.CalculateArmourValue(), cmd.CalculateMovementValue(), cmd.CalculateRadiationResistanceValue(),
            cmd.CalculateVacuumResistanceValue()};
}

// Armour, radiation and vacuum are sums, so the change is the new item's value less that of the
// worn item of the same type. With a total of 30, a worn item of 10 and a new one of 15, the
// armour becomes 35.
Values BattleStationCrewInfoPanel::ValuesWith(CrewMemberData& cmd, const CrewEquipmentCatalogueItem& item) {
    Values values = PlainValues(cmd);
    CrewEquipmentSetUp* gear = GearOf(cmd);
    const CrewEquipmentCatalogueItem* worn = gear ? gear->GetItem(item.GetCrewEquipmentType()) : nullptr;
    values.armour += item.GetArmorValue() - Armour(worn);
    values.radiation += item.GetRadiationResistanceValue() - Radiation(worn);
    values.vacuum += item.GetVacuumResistanceValue() - Vacuum(worn);
    // Speed boosts multiply, so a difference cannot simply be added as above; the product is built
    // anew from the equipped items. With boosts of 0.1 and 0.2, putting 0.5 in place of the 0.2
    // gives 1.1 * 1.5 = 1.65, which is 165 percent at a base speed of 1.
    float factor = 1.0f;
    if (gear)
        for (const CrewEquipmentCatalogueItem* equipped : gear->GetAllItems()) {
            if (!equipped) continue;
            const bool replaced = equipped->GetCrewEquipmentType() == item.GetCrewEquipmentType();
            factor *= 1.0f + (replaced ? item.GetSpeedBoost() : equipped->GetSpeedBoost());
        }
    // A member without a gear record keeps a factor of 1, so the base speed alone is shown.
    values.movement = Percent(factor * cmd.GetBaseMovementSpeed());
    return values;
}

// Does for a whole outfit what the overload above does for one item: the three sums are adjusted
// item by item, and the movement is multiplied out again at the end.
Values BattleStationCrewInfoPanel::ValuesWith(CrewMemberData& cmd, const CrewEquipmentCataloguePreset& preset) {
    Values values = PlainValues(cmd);
    CrewEquipmentSetUp* gear = GearOf(cmd);
    // Groups the outfit's items by type, so that the movement loop can look up what takes the
    // place of each equipped item.
    std::map<ItemType, std::vector<const CrewEquipmentCatalogueItem*>> byType;
    for (const auto& pair : preset.GetAllPresetItems()) {
        // An outfit naming gear the catalogue no longer has compares as if that item were absent.
        if (!pair.m_item) continue;
        const CrewEquipmentCatalogueItem* worn = gear ? gear->GetItem(pair.m_item->GetCrewEquipmentType()) : nullptr;
        values.armour += pair.m_item->GetArmorValue() - Armour(worn);
        values.radiation += pair.m_item->GetRadiationResistanceValue() - Radiation(worn);
        values.vacuum += pair.m_item->GetVacuumResistanceValue() - Vacuum(worn);
        byType[pair.m_item->GetCrewEquipmentType()].push_back(pair.m_item);
    }
    float factor = 1.0f;
    if (gear)
        for (const CrewEquipmentCatalogueItem* equipped : gear->GetAllItems()) {
            if (!equipped) continue;
            auto replacing = byType.find(equipped->GetCrewEquipmentType());
            // The outfit has nothing of this type, so the member keeps the worn item and its
            // boost.
            if (replacing == byType.end()) {
                factor *= 1.0f + equipped->GetSpeedBoost();
                continue;
            }
            // The worn item's own boost is left out here; the outfit's items of that type multiply
            // in instead, each of them if there are several.
            for (const CrewEquipmentCatalogueItem* item : replacing->second) factor *= 1.0f + item->GetSpeedBoost();
        }
    values.movement = Percent(factor * cmd.GetBaseMovementSpeed());
    return values;
}

// Only the fields that set up the card are visited. The displayed member, the avatar, the refresh
// flag and the role levels are running state and stay out.
void BattleStationCrewInfoPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_firstName", m_firstName);
    engine::Field(v, "m_secondName", m_secondName);
    engine::Field(v, "m_nameHierarchyStandard", m_nameHierarchyStandard);
    engine::Field(v, "m_nameHierarchySpecial", m_nameHierarchySpecial);
    engine::Field(v, "m_editButtons", m_editButtons);
    engine::Field(v, "m_editCharacterPopupTemplate", m_editCharacterPopupTemplate);
    engine::Field(v, "m_bioField", m_bioField);
    engine::Field(v, "m_armourStat", m_armourStat);
    engine::Field(v, "m_movementStat", m_movementStat);
    engine::Field(v, "m_radiationStat", m_radiationStat);
    engine::Field(v, "m_vacuumResistStat", m_vacuumResistStat);
    engine::Field(v, "m_secondarySkillLockedHierarchy", m_secondarySkillLockedHierarchy);
    engine::Field(v, "m_secondarySkillActiveHierarchy", m_secondarySkillActiveHierarchy);
    engine::Field(v, "m_secondarySkillUnlockedBlankHierarchy", m_secondarySkillUnlockedBlankHierarchy);
    engine::Field(v, "m_primarySkillText", m_primarySkillText);
    engine::Field(v, "m_primarySkillLevelText", m_primarySkillLevelText);
    engine::Field(v, "m_primarySkillIcon", m_primarySkillIcon);
    engine::Field(v, "m_secondarySkillText", m_secondarySkillText);
    engine::Field(v, "m_secondarySkillLevelText", m_secondarySkillLevelText);
    engine::Field(v, "m_secondarySkillIcon", m_secondarySkillIcon);
    engine::Field(v, "m_secondarySkillUnlocksAtText", m_secondarySkillUnlocksAtText);
    engine::Field(v, "m_unlocksAtLevelFormat", m_unlocksAtLevelFormat);
    engine::Field(v, "m_selectListToRefresh", m_selectListToRefresh);
    engine::Field(v, "m_legendaryHierarchy", m_legendaryHierarchy);
    engine::Field(v, "m_ultraRareHierarchy", m_ultraRareHierarchy);
    engine::Field(v, "m_rareHierarchy", m_rareHierarchy);
    engine::Field(v, "m_customiseHierarchy", m_customiseHierarchy);
}

// The guard keeps a second call from subscribing again, which would make one click ask for the
// editor twice.
void BattleStationCrewInfoPanel::Start() {
    if (m_started) return;
    m_started = true;
    for (const auto& handle : m_editButtons)
        if (UISelectable* button = handle.Get()) button->OnClick.Subscribe([this] { ShowEditCharacterPopup(); });
}

// Does its work only in the frame after an editor was dismissed; in other frames it returns at
// once.
void BattleStationCrewInfoPanel::Update() {
    if (!m_requiresRefresh) return;
    // Cleared before anything else, so one closed editor leads to one save attempt. A failed save
    // is not tried again each frame.
    m_requiresRefresh = false;
    if (!m_currentCrewMember) return;
    // Comes before the list refresh below, so that the list's card is updated after the portrait
    // has been redone.
    m_currentCrewMember->RefreshPortrait();
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    if (SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr) {
        using Error = GenericSaveDataContainerBase::SaveError;
        const Error error = campaign->Save();
        // Having nothing to save is a normal result. A real failure is only logged, and the card
        // and the list are still refreshed to show the edit.
        if (error != Error::NoError && error != Error::NothingToSave)
            DebugLogWrapper::LogWarning("[CREW] Could not save the campaign after a crew edit; it stays in memory",
                                        this);
    }
    if (BattleStationCrewSelectList* list = m_selectListToRefresh.Get())
        list->RefreshPortraitAndName(*m_currentCrewMember);
    ShowNames();
}

// Needs a current member and does not check for one; both callers do so first. Each name may be
// shown in several places, and all of them get the same text.
void BattleStationCrewInfoPanel::ShowNames() {
    for (const auto& handle : m_firstName) SetText(handle.Get(), m_currentCrewMember->GetFirstName());
    for (const auto& handle : m_secondName) SetText(handle.Get(), m_currentCrewMember->GetSecondName());
}

// Fills one role's title, level and icon, for the primary and the secondary role alike. Each
// target may be null and is then skipped. The caller passes the number to use, so the two roles
// keep separate level values.
void BattleStationCrewInfoPanel::ShowRole(const CrewMemberRoleData& role, TextSetter* title, TextSetter* level,
                                          engine::Sprite* icon,
                                          ProcessedLanguageDataHelpers::ProcessedLanguageInt& number) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewRoleTypeData* type = roles ? roles->GetCrewRole(role.GetRoleType()) : nullptr;
    // A save from another version of the game may name a role this one has not got.
    if (!type && m_loggedUnknownRoles.insert(role.GetRoleType()).second)
        DebugLogWrapper::LogWarning(
            "[CREW] The saved role \"" + role.GetRoleType() + "\" is not known; a placeholder shows instead", this);
    if (title) title->SetText(campaign_context::Text(type ? type->GetNamedTextTitle() : c_unknownRoleTitle));
    // The catalogue counts levels from 0 and the card from 1, so level 0 shows as 1. Without a
    // catalogue the card shows 1 too.
    number.SetValue((roles ? roles->GetLevelZeroBased(role.GetXP()) : 0) + 1);
    if (level) level->SetText(number.GetProcessed());
    if (icon) icon->SetSprite(type ? type->GetMediumIcon() : c_unknownRoleIcon);
}

// Passing null clears the member, after which comparisons and the edit buttons do nothing. It
// returns before touching the display, so the card's contents stay as they were.
void BattleStationCrewInfoPanel::SetDisplayedCrewMemberDefault(CrewMemberData* cmd, CharacterAvatar* avatar) {
    // Stored first because ShowNames reads the member from this field.
    m_currentCrewMember = cmd;
    m_avatar = avatar;
    if (!cmd) return;
    ShowNames();
    SetText(m_bioField.Get(), cmd->GetBioText());
    ShowValues(PlainValues(*cmd), nullptr);

    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewMemberRoleData* primary = cmd->GetRolePrimary();
    if (primary)
        ShowRole(*primary, m_primarySkillText.Get(), m_primarySkillLevelText.Get(), m_primarySkillIcon.Get(),
                 m_primarySkillLevel);
    // Without a role catalogue the secondary skill counts as locked.
    const bool unlocked = roles && roles->IsSecondarySkillUnlocked(*cmd);
    const CrewMemberRoleData* secondary = cmd->GetRoleSecondary();
    // Exactly one of these three parts is shown: locked, unlocked with a role chosen, or unlocked
    // and still blank.
    Show(m_secondarySkillLockedHierarchy, !unlocked);
    Show(m_secondarySkillActiveHierarchy, unlocked && secondary);
    Show(m_secondarySkillUnlockedBlankHierarchy, unlocked && !secondary);
    if (!unlocked) {
        // The primary role's type sets the level that unlocks the second skill. A stored 4 shows
        // as 5; if the catalogue, the role or its type is missing, the text shows 1.
        const CrewRoleTypeData* type = roles && primary ? roles->GetCrewRole(primary->GetRoleType()) : nullptr;
        // Levels show from 1.
        const int32_t at = (type ? type->GetUnlockSecondarySkillLevel() : 0) + 1;
        if (TextSetter* text = m_secondarySkillUnlocksAtText.Get())
            text->SetText(campaign_context::Text(m_unlocksAtLevelFormat,
                                                 {ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(at)))}));
    } else if (secondary) {
        ShowRole(*secondary, m_secondarySkillText.Get(), m_secondarySkillLevelText.Get(), m_secondarySkillIcon.Get(),
                 m_secondarySkillLevel);
    }

    using Rarity = CrewMemberData::Rarity;
    // Normal members get the standard name layout and the rest the special one. Customising is
    // offered to Normal and Rare members only, so a Rare member has the special layout, the rare
    // look and the customise part together.
    const Rarity rarity = cmd->GetRarity();
    Show(m_customiseHierarchy, rarity == Rarity::Normal || rarity == Rarity::Rare);
    Show(m_nameHierarchyStandard, rarity == Rarity::Normal);
    Show(m_nameHierarchySpecial, rarity != Rarity::Normal);
    Show(m_legendaryHierarchy, rarity == Rarity::Legendary);
    Show(m_ultraRareHierarchy, rarity == Rarity::UltraRare);
    Show(m_rareHierarchy, rarity == Rarity::Rare);
}

// Shows one set of values, or two side by side when a comparison is given.
void BattleStationCrewInfoPanel::ShowValues(const Values& plain, const Values* compared) {
    // Pairs each display with the field of Values it shows. The loop then reads the same field
    // from both sets, so a display cannot mix two different stats.
    const std::pair<UpgradeableStatDisplay*, int32_t Values::*> stats[] = {{m_armourStat.Get(), &Values::armour},
                                                                           {m_movementStat.Get(), &Values::movement},
                                                                           {m_radiationStat.Get(), &Values::radiation},
                                                                           {m_vacuumResistStat.Get(), &Values::vacuum}};
    for (const auto& [display, value] : stats) {
        if (!display) continue;
        if (compared)
            display->SetStat(plain.*value, (*compared).*value);
        else
            display->SetStat(plain.*value);
    }
}

// The plain values are worked out anew on each call, so one comparison never builds on the one
// before. A caller that wants to clear the comparison must pass a typed null pointer, because a
// bare nullptr fits both overloads equally and does not compile.
void BattleStationCrewInfoPanel::SetComparisonItem(const CrewEquipmentCataloguePreset* preset) {
    if (!m_currentCrewMember) return;
    const Values plain = PlainValues(*m_currentCrewMember);
    if (!preset) return ShowValues(plain, nullptr);
    const Values compared = ValuesWith(*m_currentCrewMember, *preset);
    ShowValues(plain, &compared);
}

void BattleStationCrewInfoPanel::SetComparisonItem(const CrewEquipmentCatalogueItem* item) {
    if (!m_currentCrewMember) return;
    const Values plain = PlainValues(*m_currentCrewMember);
    if (!item) return ShowValues(plain, nullptr);
    const Values compared = ValuesWith(*m_currentCrewMember, *item);
    ShowValues(plain, &compared);
}

// Does nothing without a popup manager, a template or a displayed member.
void BattleStationCrewInfoPanel::ShowEditCharacterPopup() {
    OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
    if (!popups || !m_editCharacterPopupTemplate || !m_currentCrewMember) return;
    auto data = std::make_shared<OstervaineCommon::UIPopupData>();
    // The callbacks hold a handle and not a plain pointer, because they run later, when the panel
    // may be gone. Each one looks the panel up again and stops if it gets null.
    engine::Handle<BattleStationCrewInfoPanel> self = this;
    // Connects the new popup's editor to the member. The member is read when the popup starts and
    // not when the button was clicked, so it is checked again here.
    data->PopupStartCallback = [self](OstervaineCommon::UIPopUp* popup) {
        BattleStationCrewInfoPanel* panel = self.Get();
        EditCharacterPopup* editor = popup ? popup->GetGameObject().GetComponent<EditCharacterPopup>() : nullptr;
        if (panel && editor && panel->m_currentCrewMember)
            editor->Setup(*panel->m_currentCrewMember, panel->m_avatar.Get());
    };
    // Only raises the flag and leaves the saving to Update. It is raised at every dismissal,
    // whether or not anything was edited.
    data->PopupDismissedCallback = [self](OstervaineCommon::UIPopUp*) {
        if (BattleStationCrewInfoPanel* panel = self.Get()) panel->m_requiresRefresh = true;
    };
    // Both callbacks are in place before the popup is asked for, so its start cannot be missed.
    popups->DisplayPopup(*m_editCharacterPopupTemplate, data);
}
