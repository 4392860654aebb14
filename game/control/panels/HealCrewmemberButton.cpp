/*
 * Finds the nearest downed person a healer may treat and turns that choice into an interaction
 * order or a path preview. Availability, order and preview all go through the same static search,
 * so they apply the same conditions. The search runs anew on each call and no patient is
 * remembered, so the chosen person can change between a preview and the order.
 */
#include "game/control/panels/HealCrewmemberButton.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/panels/ExtinguishFireButton.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(HealCrewmemberButton);

namespace {

// All conditions must hold together: incapacitated, aboard the ship, and a heal interaction that
// has no contract yet and offers this healer an option. One existing contract is enough to rule a
// person out, which keeps two healers from being sent to the same patient.
bool IsCandidate(const CharacterAvatar& person, const CharacterAvatar& healer) {
    const CharacterHealthState* health = person.GetHealthState();
    const CharacterMovementController* movement = person.GetMovementController();
    InteractiveItem* heal = person.GetHealInteraction();
    return health && health->GetCurrentState() == CharacterHealthState::CharacterState::Incapacitated && movement &&
           movement->IsOnBoardShip() && heal && heal->GetNumCurrentContracts() == 0 &&
           heal->GetInteraction(const_cast<CharacterAvatar*>(&healer));
}

}  // namespace

CharacterAvatar* HealCrewmemberButton::GetNearestToHeal(const CharacterAvatar& healer) {
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr;
    if (!spawner) return nullptr;
    const engine::Vector3 at = healer.GetTransform().GetPosition();
    CharacterAvatar* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    // Both lists share one running best, so the order matters only for ties: a crew member and a
    // passenger both 3 units away gives the crew member, while a passenger at 2.9 wins.
    for (const auto* people : {&spawner->GetSpawnedCrew(), &spawner->GetSpawnedPassengers()})
        for (const auto& handle : *people) {
            CharacterAvatar* person = handle.Get();
            if (!person || !IsCandidate(*person, healer)) continue;
            const float d = (person->GetTransform().GetPosition() - at).Magnitude();
            if (!nearest || d < best) {
                nearest = person;
                best = d;
            }
        }
    return nearest;
}

CharacterAvatar* HealCrewmemberButton::GetNearestToHeal() const {
    const CharacterAvatar* character = GetCharacter();
    return character ? GetNearestToHeal(*character) : nullptr;
}

// Runs the full search, so its cost grows with the number of people spawned.
bool HealCrewmemberButton::IsAvailable(const CharacterAvatar& character) const {
    return GetNearestToHeal(character) != nullptr;
}

std::shared_ptr<InstructionBase> HealCrewmemberButton::MakeOrder(CharacterAvatar& character) const {
    CharacterAvatar* patient = GetNearestToHeal(character);
    InteractiveItem* heal = patient ? patient->GetHealInteraction() : nullptr;
    const InteractiveItem::InteractionOption* option = heal ? heal->GetInteraction(&character) : nullptr;
    // Covers both nobody to heal and no option for this healer; the caller then gets a null order.
    if (!option) return nullptr;
    // The contract is created only here, when an order is really made; checking availability or
    // previewing creates none.
    return std::make_shared<CharacterInstructionInteractWithItem>(&character,
                                                                  heal->CreateContract(&character, *option));
}

void HealCrewmemberButton::ShowPath(CharacterAvatar& character) const {
    const CharacterAvatar* patient = GetNearestToHeal(character);
    ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    // A ship can only have been reached through the hub, so testing the ship also covers the hub
    // pointer used below.
    if (!patient || !ship) return;
    const engine::Vector3 target = ExtinguishFireButton::WorldToShipLocal(patient->GetTransform().GetPosition());
    hub->DoShowPath(target, ship->GetDefaultNavMeshArea(), target, true);
}
