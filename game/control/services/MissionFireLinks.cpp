/*
 * Tries each frame to link the ship's fire manager, and stops once a link has been made. Linking
 * hands the manager three callbacks, which look up the crew, the purge system and the conduits
 * when they are called. Disabling clears all three again.
 */
#include "game/control/services/MissionFireLinks.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionFireLinks);

void MissionFireLinks::Update() {
    if (m_linked) return;
    ShipSystems* ship = MissionSceneParts::Ship();
    // Link returns without setting m_linked while either part is missing, so the next frame tries
    // again.
    Link(OnBoardFireManager::FromShip(ship), ship);
}

void MissionFireLinks::OnDisable() {
    // The manager may be gone before this component; the handle then yields null and there is
    // nothing to unhook.
    if (OnBoardFireManager* manager = m_linked.Get()) {
        manager->SetCrewSource(nullptr);
        manager->SetRoomPurgingQuery(nullptr);
        manager->SetRepairDetour(nullptr);
    }
    m_linked = nullptr;
}

void MissionFireLinks::Link(OnBoardFireManager* manager, ShipSystems* ship) {
    if (!manager || !ship) return;
    // Handles: the links must not outlive what they read.
    engine::Handle<ShipSystems> shipHandle = ship;
    // The crew is looked up on every call, so members spawned after linking are included. Found
    // avatars are appended to the list and empty handles skipped.
    manager->SetCrewSource([](std::vector<CharacterAvatar*>& out) {
        if (const CrewSpawner* crew = MissionSceneParts::Crew())
            for (const auto& avatar : crew->GetSpawnedCrew())
                if (avatar) out.push_back(avatar.Get());
    });
    // With the ship gone or no purge system fitted, no room counts as being purged.
    manager->SetRoomPurgingQuery([shipHandle](const ShipRoomArea* room) {
        const ShipSystems* s = shipHandle.Get();
        const ShipPurgeAtmosphereSystem* purge = s ? s->GetPurgeSystem() : nullptr;
        return purge && purge->IsPurgingRoom(room, false);
    });
    manager->SetRepairDetour([shipHandle](CharacterAvatar* character, float best, CharacterInstructionBase* before) {
        const ShipSystems* s = shipHandle.Get();
        return s && QueueNearestConduitRepair(*s, character, best, before);
    });
    // Set last, as the mark that all three callbacks are in place.
    m_linked = manager;
}

// Searches the ship's conduits for the nearest one to repair, takes out a contract on it and
// queues the work. Returns true only when the repair has been queued.
bool MissionFireLinks::QueueNearestConduitRepair(const ShipSystems& ship, CharacterAvatar* character,
                                                 float bestDistance, CharacterInstructionBase* before) {
    // The repair goes in just before the asking instruction: without one there is nowhere to put it.
    InstructionRunner* runner = character ? character->GetInstructionRunner() : nullptr;
    if (!runner || !before) return false;
    std::vector<PowerConduitInteractive*> conduits;
    ship.GetGameObject().GetComponentsInChildren(conduits, true);
    const engine::Vector3 from = character->GetTransform().GetPosition();
    RepairableInteractiveItem* nearest = nullptr;
    // The caller's distance is the starting bound, so a conduit must beat it. With a bound of 8
    // and conduits at 10, 6 and 7, the first fails, the second is taken and lowers the bound to 6,
    // and the third fails.
    float nearestDistance = bestDistance;
    for (PowerConduitInteractive* conduit : conduits) {
        RepairableInteractiveItem* repair = conduit->IsDestroyed() ? conduit->GetRepairable() : nullptr;
        // A repair that already has a contract is passed over, so two characters are not sent to
        // the same conduit.
        if (!repair || repair->GetNumCurrentContracts() > 0) continue;
        const float d = engine::Vector3::Distance(from, conduit->GetTransform().GetPosition());
        if (d < nearestDistance) {
            nearest = repair;
            nearestDistance = d;
        }
    }
    const InteractiveItem::InteractionOption* option = nearest ? nearest->GetInteraction(character) : nullptr;
    // Also reached with no conduit found, as the option is null then too.
    if (!option) return false;
    InteractiveItem::ContractPtr contract = nearest->CreateContract(character, *option);
    if (!contract) return false;
    // The contract must exist before this point, as the queued instruction is built around it.
    runner->QueueSubAction(std::make_shared<CharacterInstructionInteractWithItem>(character, contract), before);
    return true;
}
