/*
 * Opens the pod once, on the first release inside the ship, and makes each listed item at the node
 * with the same index. Start subscribes OnRelease to the grabbable object's release event and
 * OnDestroy takes it off again, with m_subscribed keeping the two in balance. m_isDone latches on
 * that first release, so taking the pod out and bringing it in again spawns nothing more.
 */
#include "game/ship/tractorbeam/TractorBeamPodCarryableItems.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(TractorBeamPodCarryableItems);

void TractorBeamPodCarryableItems::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_carryableItemsToSpawn", m_carryableItemsToSpawn);
    engine::Field(v, "m_alignmentNode", m_alignmentNode);
    engine::Field(v, "m_grabbableObject", m_grabbableObject);
    engine::Field(v, "m_openHatchAnimator", m_openHatchAnimator);
    engine::Field(v, "m_releaseAudioEvent", m_releaseAudioEvent);
    engine::Field(v, "m_voice", m_voice);
}

void TractorBeamPodCarryableItems::Start() {
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && !m_subscribed) {
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamPodCarryableItems::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamPodCarryableItems::OnDestroy() {
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && m_subscribed)
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamPodCarryableItems::OnRelease);
    m_subscribed = false;
}

// A release into space returns before the latch is set, so a pod dropped outside can still open
// later. The latch is set ahead of the content check: with no current library the pod still counts
// as done, with its hatch open and nothing spawned.
void TractorBeamPodCarryableItems::OnRelease(bool isInShip) {
    if (!isInShip || m_isDone) return;
    m_isDone = true;
    if (engine::Animator* animator = m_openHatchAnimator.Get()) animator->SetBool("IsOpen", true);
    if (!m_releaseAudioEvent.empty()) {
        const engine::GameObject* voice = m_voice.Get();
        engine::Audio::PostEvent(m_releaseAudioEvent, voice ? voice : &GetGameObject());
    }
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!content) return;
    // The pod now sits under the ship's hierarchy: its gear is made among the ship's loose items,
    // so each item knows its ship from the moment it wakes.
    ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>();
    // With no ShipSystems above the pod, loose stays null and the items are made without a parent,
    // in the pod's own scene.
    engine::Transform* loose = ship ? ship->GetLooseItemsTransform() : nullptr;
    for (size_t i = 0; i < m_carryableItemsToSpawn.size(); ++i) {
        // An item without its node has nowhere to be set down.
        const engine::Template* itemTemplate = m_carryableItemsToSpawn[i];
        // Pairing is by index: with three items and two nodes, item 2 gets a null node and is
        // skipped, while items 0 and 1 are still made.
        const engine::Transform* node = i < m_alignmentNode.size() ? m_alignmentNode[i].Get() : nullptr;
        if (!itemTemplate || !node) continue;
        engine::GameObject* copy =
            content->Instantiate(*itemTemplate, loose ? &loose->GetGameObject() : nullptr, GetGameObject().GetScene());
        if (!copy) continue;
        // Placed before the SetActive call, so anything that call wakes finds the item already at
        // its node.
        copy->GetTransform().SetPositionAndRotation(node->GetPosition(), node->GetRotation());
        copy->SetActive(true);
        CarryableItem* item = copy->GetComponent<CarryableItem>();
        if (!item) continue;
        item->RegisterSpawnedInMission();
        item->SetInstantDropped();
    }
}
