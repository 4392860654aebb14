#include "game/missions/events/MissionEventWorldServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/missions/objectives/MissionObjectiveBase.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(MissionEventWorldServices);

namespace {

NonPlayerShipStandardAIPlaylist* Controller(const TargetIdentifier* target) {
    return target ? target->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>() : nullptr;
}

}  // namespace

MissionEventWorld::ObjectiveState MissionEventWorldServices::GetCurrentObjectiveStateRaw(
    const engine::Component* objective) const {
    const auto* o = dynamic_cast<const MissionObjectiveBase*>(objective);
    // Something that is not an objective never finishes.
    if (!o) return ObjectiveState::InProgress;
    return static_cast<ObjectiveState>(o->GetCurrentObjectiveStateRaw());
}

bool MissionEventWorldServices::IsCompleteExcludingReturnToBase() const {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives && objectives->IsCompleteExcludingReturnToBase();
}

engine::Event<>* MissionEventWorldServices::UpdateObjectiveEvents() {
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    return objectives ? &objectives->UpdateObjectiveEvents : nullptr;
}

bool MissionEventWorldServices::HasShipController(const TargetIdentifier* target) const {
    return Controller(target) != nullptr;
}

bool MissionEventWorldServices::IsFleeing(const TargetIdentifier* target) const {
    const NonPlayerShipStandardAIPlaylist* controller = Controller(target);
    return controller && controller->IsFleeing();
}

bool MissionEventWorldServices::FleesOnHoldOff(const TargetIdentifier* target) const {
    const NonPlayerShipStandardAIPlaylist* controller = Controller(target);
    return controller && controller->CanFlee();
}

float MissionEventWorldServices::GetActiveTimer(const TargetIdentifier* target) const {
    const NonPlayerShipStandardAIPlaylist* controller = Controller(target);
    return controller ? controller->GetActiveTimer() : 0.0f;
}

void MissionEventWorldServices::Flee(TargetIdentifier* target) {
    if (NonPlayerShipStandardAIPlaylist* controller = Controller(target)) controller->Flee();
}

void MissionEventWorldServices::DoDestroy(TargetIdentifier* target) {
    if (NonPlayerShipStandardAIPlaylist* controller = Controller(target)) controller->DoDestroy(nullptr);
}
