/*
 * Update gathers the tagging mode from the campaign save and the state of the comms station, then
 * passes both to UpdateTagging, which needs no save data and can be driven directly. That method
 * keeps the timer and lets TagFirstUntaggedEnemy pick from the target manager's enemy list.
 */
#include "game/combat/targets/AutomaticTagging.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/PlayerShipTargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(AutomaticTagging);

// Walks from the target manager's player ship to its comms station; a missing link anywhere, or a
// player ship of another type, counts as unmanned.
bool AutomaticTagging::IsCommsManned() {
    const TargetManager* manager = TargetManager::Instance();
    const auto* player = manager ? dynamic_cast<const PlayerShipTargetIdentifier*>(manager->GetPlayerShip()) : nullptr;
    const ShipSystems* ship = player ? player->m_shipSystems.Get() : nullptr;
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    const Station* comms = stations ? stations->GetCommsStation() : nullptr;
    return comms && comms->m_characterIsFullySeated && !comms->IsDisabledByHack();
}

void AutomaticTagging::Update() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    const SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    const SaveData* save = campaign ? campaign->GetData() : nullptr;
    // Without a loaded save the mode falls back to Classic, in which nothing is tagged here.
    const SaveData::TaggingMode mode = save ? save->GetTaggingMode() : SaveData::TaggingMode::Classic;
    UpdateTagging(static_cast<float>(engine::Time::DeltaTime()), mode,
                  mode == SaveData::TaggingMode::SemiAutomatic && IsCommsManned());
}

void AutomaticTagging::UpdateTagging(float dt, SaveData::TaggingMode mode, bool commsManned) {
    const bool active =
        mode == SaveData::TaggingMode::Automatic || (mode == SaveData::TaggingMode::SemiAutomatic && commsManned);
    const TargetManager* manager = TargetManager::Instance();
    // The timer restarts only when an enemy was really tagged, and it also runs while tagging is
    // inactive, so after a quiet spell the next enemy is tagged at once. The limit is strict: with
    // frames of 0.25 s the timer reads 1.0 on the fourth frame after a tag, which is not enough,
    // and the next tag comes on the fifth.
    if (active && m_timeSinceTagged > 1.0f && manager && TagFirstUntaggedEnemy(*manager)) m_timeSinceTagged = 0.0f;
    m_timeSinceTagged += dt;
}

bool AutomaticTagging::TagFirstUntaggedEnemy(const TargetManager& targets) {
    // List order decides who is first; distance and threat play no part.
    for (TargetIdentifier* enemy : targets.GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) {
        if (!enemy || enemy->IsTagged() || !enemy->IsTaggable() || enemy->GetTaggableItem().m_navigationTaggable)
            continue;
        enemy->SetTagged();
        return true;
    }
    return false;
}
