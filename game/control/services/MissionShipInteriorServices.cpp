/*
 * Answers the ship's questions about crew, fires and interface, and carries out the effects it
 * asks for, such as damage, music and rumble. Nearly every method fetches the part it needs at the
 * time of the call and falls back to a harmless answer or does nothing when that part is absent.
 * Fire questions that name a ship use that ship's manager, while the fire count uses the mission's
 * own ship.
 */
#include "game/control/services/MissionShipInteriorServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/interface/input/ControllerRumble.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionShipInteriorServices);

namespace {
// The fire manager of the ship asked about, when it is a ship's parts registry.
OnBoardFireManager* FiresOf(const engine::Component* ship) {
    // The cast yields null for a component of another type, so the lookup is made with no ship in
    // that case.
    return OnBoardFireManager::FromShip(dynamic_cast<const ShipSystems*>(ship));
}
}  // namespace

bool MissionShipInteriorServices::IsSpawnedCrewInRoom(const engine::Component* room) const {
    const CrewSpawner* crew = MissionSceneParts::Crew();
    if (!crew || !room) return false;
    for (const auto& avatar : crew->GetSpawnedCrew()) {
        const CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
        const ShipRoomArea* at = movement ? movement->GetRoomArea() : nullptr;
        // The caller holds its room as a plain component, so the crew member's room is converted
        // to that base before the two addresses are compared.
        if (at && static_cast<const engine::Component*>(at) == room) return true;
    }
    return false;
}

std::string MissionShipInteriorServices::GetNamedText(const std::string& key) const {
    return NamedTextSource::Text(key);
}

int MissionShipInteriorServices::GetOnBoardFireCount() const {
    const OnBoardFireManager* fires = MissionSceneParts::Fires();
    // No fire manager reads as no fires.
    return fires ? fires->GetFireCount() : 0;
}

bool MissionShipInteriorServices::IsFireSquareBurning(const engine::Component* ship, int x, int z) const {
    const OnBoardFireManager* fires = FiresOf(ship);
    return fires && fires->IsSquareOnFire(x, z);
}

void MissionShipInteriorServices::SpawnFireOnSquare(const engine::Component* ship, int x, int z) {
    // Does nothing when the ship has no fire manager.
    if (OnBoardFireManager* fires = FiresOf(ship)) fires->SpawnFire(x, z, 0);
}

bool MissionShipInteriorServices::ShouldShowSystemUIOverlays() const {
    const ContextControl* hub = ContextControl::Instance();
    // Without a hub the overlays stay visible; only a hub with its flag cleared hides them.
    return !hub || hub->m_shouldShowSystemUIOverlays;
}

void MissionShipInteriorServices::DisableFromEMP(float seconds, const engine::Vector3& source,
                                                 const engine::Vector3& shipVelocity) {
    const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
    if (!targets) return;
    // Each target still alive is given the same duration; handles whose target is gone are
    // skipped.
    for (const auto& target : targets->GetAllTargets())
        if (OnBoardTarget* t = target.Get()) t->NotifyEMP(seconds);
}

void MissionShipInteriorServices::BeginShipLossPresentation() {
    ContextControl* hub = ContextControl::Instance();
    if (!hub) return;
    // The loss overrides whatever holds tagging mode.
    hub->ForceSetTaggingMode(false);
    // Leaves no character selected while the loss plays out.
    hub->DeselectActiveCharacter();
    // Applied at once, and kept by the hub's frames that follow.
    hub->m_isInCinematicMode = true;
    hub->m_shouldBeInCinematicMode = true;
    // ShouldShowSystemUIOverlays reads this flag, so it answers false from here on.
    hub->m_shouldShowSystemUIOverlays = false;
}

void MissionShipInteriorServices::StrikeDownCrewOnBoard() {
    const CrewSpawner* crew = MissionSceneParts::Crew();
    if (!crew) return;
    // Copied: a death may change the crew list.
    const std::vector<engine::Handle<CharacterAvatar>> spawned = crew->GetSpawnedCrew();
    for (const auto& avatar : spawned) {
        // The copy holds handles, not owners, so an entry can be empty by the time the loop
        // reaches it.
        if (!avatar) continue;
        const CharacterMovementController* movement = avatar->GetMovementController();
        CharacterHealthState* health = avatar->GetHealthState();
        // Crew members who are not on board, such as those away from the ship, are left unharmed.
        if (movement && health && movement->IsOnBoardShip()) health->InstantIncapacitate(true);
    }
}

void MissionShipInteriorServices::DoSphereDamage(const engine::Vector3& worldPosition, float splashSize, float damage) {
    DamageInformation info;
    info.m_damageType = DamageType::DirectOnly;
    info.m_damageSource = DamageSource::ShipWeaponStandard;
    info.m_damageTeam = DamageTeam::All;
    info.m_splashSize = splashSize;
    info.m_maxDamage = damage;
    // Maximum and minimum are equal, so the damage has no range to vary over: 40 asked for is 40
    // at both ends.
    info.m_minDamage = damage;
    DamageSphere::DoSphereDamageSecondary(worldPosition, info, 1.0f, nullptr, c_explosionLayerMask);
}

void MissionShipInteriorServices::DamageHullSection(const engine::Component* section, float damage) {
    // The scene hands its own hull sections; only a damage receiver can take the hit.
    auto* receiver = dynamic_cast<DamageReceiver*>(const_cast<engine::Component*>(section));
    if (!receiver) return;
    DamageInformation info;
    info.m_damageType = DamageType::DirectOnly;
    info.m_damageSource = DamageSource::ShipImpact;
    info.m_damageTeam = DamageTeam::All;
    info.m_splashSize = c_hullSectionSplashSize;
    info.m_maxDamage = damage;
    info.m_minDamage = damage;
    // The hit is given straight to this receiver with default hit details, so unlike
    // DoSphereDamage no position is involved.
    receiver->DoDirectDamage(DamageHitInfo{}, info);
}

void MissionShipInteriorServices::SetMusicTrigger(const std::string& trigger, bool raised) {
    // Passed on unchanged; with no soundtrack installed the quiet default ignores it.
    MissionMusicServices::Get().SetMusicTrigger(trigger, raised);
}

void MissionShipInteriorServices::EndMusicSelection() { MissionMusicServices::Get().EndMusicSelection(); }

bool MissionShipInteriorServices::IsShipLanded() const {
    const ShipSystems* ship = MissionSceneParts::Ship();
    // The motion controller is a general type here, so the flight interface has to be obtained
    // from it through the cast helper.
    const auto* flight = ship ? m_flightCast.Get(ship->GetMotionController()) : nullptr;
    // No ship or no flight interface counts as not landed.
    return flight && flight->GetCurrentShipState() == CurrentShipState::Landed;
}

void MissionShipInteriorServices::KickHitRumble() {
    // Without a rumble component the kick is simply dropped.
    if (ControllerRumble* rumble = ControllerRumble::Instance()) rumble->GetRumbleMixerHit().Kick();
}

void MissionShipInteriorServices::KickLongShockRumble() {
    // Uses a different mixer from KickHitRumble, so the two shakes are driven separately.
    if (ControllerRumble* rumble = ControllerRumble::Instance()) rumble->GetRumbleMixerShockLong().Kick();
}
