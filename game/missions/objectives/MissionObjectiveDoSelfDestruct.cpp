/*
 * Completes nothing by polling: it waits for the engineer station's self-destruct event, records
 * it and ends the mission. The station hangs off the player's ship, which may not exist at Start,
 * so Subscribe is tried there and again on update checks until a station is found.
 */
#include "game/missions/objectives/MissionObjectiveDoSelfDestruct.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/ship/stations/EngineerStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionObjectiveDoSelfDestruct);

void MissionObjectiveDoSelfDestruct::Start() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    m_cachedText = (catalogue ? catalogue->GetNamedText(c_textKey) : PreProcessedString::Missing())->GetProcessed();
    Subscribe();
}

void MissionObjectiveDoSelfDestruct::OnDestroy() {
    if (EngineerStation* station = m_station.Get()) station->OnSelfDestructActivated.Unsubscribe(m_subscription);
    MissionObjectiveBase::OnDestroy();
}

void MissionObjectiveDoSelfDestruct::RunUpdateCheck() {
    // Also searches again if the station found earlier is gone, but stops once the self-destruct
    // has been activated.
    if (!m_station.Get() && !m_activatedSelfDestruct) Subscribe();
}

void MissionObjectiveDoSelfDestruct::Subscribe() {
    // Any missing link in this chain leaves station null, and so does a station of another type
    // through the dynamic_cast.
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    auto* station = stations ? dynamic_cast<EngineerStation*>(stations->GetEngineerStation()) : nullptr;
    if (!station) return;
    // Stored with the subscription id because OnDestroy needs both to detach.
    m_station = station;
    m_subscription =
        station->OnSelfDestructActivated.Subscribe(this, &MissionObjectiveDoSelfDestruct::OnSelfDestructActivated);
}

void MissionObjectiveDoSelfDestruct::OnSelfDestructActivated() {
    // Recorded before the mission is ended, so the flag is already set when EndMissionNow runs.
    m_activatedSelfDestruct = true;
    if (MissionEndDetection* end = MissionEndDetection::Instance()) end->EndMissionNow();
}

AreaData* MissionObjectiveDoSelfDestruct::GetAssociatedArea() const {
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}
