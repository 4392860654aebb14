/*
 * Works out a badge level for areas of the home base by reading the current campaign save. The
 * GetAlertType methods keep no state: a result reflects the save at the moment of the call, so a
 * caller has to ask again after the save changes. Without a save they answer None.
 */
#include "game/campaign/base/BattlestationAlertDisplay.h"

#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_COMPONENT(BattlestationAlertNone);
VX_REGISTER_COMPONENT(BattlestationCrewGearAlertDisplay);
VX_REGISTER_COMPONENT(BattlestationShipUpgradesAlertDisplay);
VX_REGISTER_COMPONENT(BattlestationRecruitAlertDisplay);
VX_REGISTER_COMPONENT(BattlestationCrewTrainingAlertDisplay);

using AlertType = BattlestationAlertDisplay::AlertType;

AlertType BattlestationCrewGearAlertDisplay::GetAlertType() const {
    const SaveData* save = campaign_context::CurrentSave();
    return save && save->IsAnyCrewGearCategoryUnlocked() ? AlertType::Minor : AlertType::None;
}

AlertType BattlestationShipUpgradesAlertDisplay::GetAlertType() const {
    const SaveData* save = campaign_context::CurrentSave();
    return save && save->IsAnyShipUpgradeCategoryUnlocked() ? AlertType::Minor : AlertType::None;
}

AlertType BattlestationRecruitAlertDisplay::GetAlertType() const {
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    if (save == nullptr) return AlertType::None;
    // A crew that is too large counts as well as one that is too small: three members against four
    // required roles gives Major, and so do five. Without a mode this test is skipped and the
    // rescues alone decide.
    if (mode && save->GetAllCrew().size() != mode->GetRequiredRoles().size()) return AlertType::Major;
    return save->GetNewRescuesToView() ? AlertType::Major : AlertType::None;
}

AlertType BattlestationCrewTrainingAlertDisplay::GetAlertType() const {
    SaveData* save = campaign_context::CurrentSave();
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (save == nullptr || roles == nullptr) return AlertType::None;
    // One match settles the answer, so the search stops there; empty entries are passed over.
    for (const auto& member : save->GetAllCrew())
        if (member && member->GetRoleSecondary() == nullptr && roles->IsSecondarySkillUnlocked(*member))
            return AlertType::Minor;
    return AlertType::None;
}
