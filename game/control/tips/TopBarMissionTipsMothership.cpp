/*
 * Builds the tips of a mothership fight, steps them while the component runs and saves their show
 * time when it is disabled. Start gives each tip a condition on m_shield, and the create methods
 * seed it with the seconds the campaign save holds under its key. Update passes the list and the
 * frame counter to MissionTipList. m_secondsStored matches the list by position, so tips may be
 * appended but not reordered.
 */
#include "game/control/tips/TopBarMissionTipsMothership.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tips/MissionTipList.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

VX_REGISTER_COMPONENT(TopBarMissionTipsMothership);

namespace {

using MissionTipList::CampaignSave;

ProcessedStringPtr Text(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}

}  // namespace

void TopBarMissionTipsMothership::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_shield", m_shield); }

// The conditions copy the handle here, so m_shield must be set before Start and a later change to
// the field does not reach them. Once the shield object is gone, Get() is null and none of the
// three holds.
void TopBarMissionTipsMothership::Start() {
    auto modulesStand = [shield = m_shield] { return shield.Get() && shield->IsPowered(); };
    CreateHint(modulesStand, "topbarhint_mothership_first_stage");
    CreateHint(modulesStand, "topbarhint_mothership_first_stage_part2");
    CreateHint([shield = m_shield] { return shield.Get() && !shield->IsPowered(); },
               "topbarhint_mothership_second_stage");
}

void TopBarMissionTipsMothership::CreateHint(TopBarMissionTip::Condition condition, const std::string& key) {
    auto tip =
        std::make_unique<TopBarMissionTip>(std::move(condition), nullptr, key,
                                           TopBarRequest::Alert(Text(key), nullptr, "", 5.0f, 10.0f, 10.0f, 10), false);
    const SaveData* save = CampaignSave();
    tip->SetSecondsShownForEver(save ? save->GetTimeHintShownFor(key) : 0.0f);
    m_allMissionTips.push_back(std::move(tip));
}

void TopBarMissionTipsMothership::CreateHintMultiControl(TopBarMissionTip::Condition condition, const std::string& key,
                                                         const std::string& controllerKey) {
    auto tip = std::make_unique<TopBarMissionTip>(
        std::move(condition), nullptr, key,
        TopBarRequest::Alert(Text(key), Text(controllerKey), "", 5.0f, 10.0f, 10.0f, 10), false);
    const SaveData* save = CampaignSave();
    tip->SetSecondsShownForEver(save ? save->GetTimeHintShownFor(key) : 0.0f);
    m_allMissionTips.push_back(std::move(tip));
}

TopBarMissionTip* TopBarMissionTipsMothership::FindTip(const std::string& key) const {
    for (const auto& tip : m_allMissionTips)
        if (tip->GetIdentifier() == key) return tip.get();
    return nullptr;
}

// The seconds are read and saved before RemoveAll touches the tips.
void TopBarMissionTipsMothership::OnDisable() {
    StoreNewShownSeconds();
    MissionTipList::RemoveAll(m_allMissionTips);
}

// Saves differences, since a tip's own count runs on between visits: 6 seconds at the first
// disable adds 6, 9 at the second adds 3, and still 9 at a third adds nothing. Without a save it
// returns before marking anything as stored, so those seconds are still owed at the next call.
void TopBarMissionTipsMothership::StoreNewShownSeconds() {
    SaveData* save = CampaignSave();
    if (!save) return;
    // Growing keeps the earlier entries; a new tip starts at 0.
    m_secondsStored.resize(m_allMissionTips.size(), 0.0f);
    for (size_t i = 0; i < m_allMissionTips.size(); ++i) {
        const TopBarMissionTip& tip = *m_allMissionTips[i];
        const float added = tip.GetSecondsShownFor() - m_secondsStored[i];
        if (added <= 0.0f) continue;
        save->AddTimeHintShownFor(tip.GetIdentifier(), save->GetTimeHintShownFor(tip.GetIdentifier()) + added);
        m_secondsStored[i] = tip.GetSecondsShownFor();
    }
}

void TopBarMissionTipsMothership::Update() {
    if (m_isDisabled) return;
    MissionTipList::Step(m_allMissionTips, m_frameCtr);
}
