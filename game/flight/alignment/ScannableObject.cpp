/*
 * A completed tag makes this object the ship's navigation object, and StartNavigateUsing queues
 * the alignment order that brings the ship within scan distance. Each tick refreshes the marker's
 * distance readout, drops a tag that navigation no longer follows, and keeps the item taggable
 * only until the scan is done. StartScanning turns the soft collider off; SetScanned turns it on
 * again, records the scan and then tells listeners. The scanned flag is what links these paths,
 * since it governs both tagging and repeat scans.
 */
#include "game/flight/alignment/ScannableObject.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/ScannableTagMarker.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/alignment/NavigationInstructionAlignToScannableObject.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ScannableObject);

void ScannableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_locator", m_locator);
    engine::Field(v, "m_scanDistance", m_scanDistance);
    engine::Field(v, "m_itemName", m_itemName);
    engine::Field(v, "m_softCollider", m_softCollider);
    engine::Field(v, "m_directScanBeamToAlignment", m_directScanBeamToAlignment);
    engine::Field(v, "m_navigateToNode", m_navigateToNode);
    engine::Field(v, "m_alignToScanNode", m_alignToScanNode);
    engine::Field(v, "m_isScanned", m_isScanned);
}

// Each link may be missing, so callers must handle a null ship.
static ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    return spawner ? spawner->GetShipSystems() : nullptr;
}

void ScannableObject::Awake() {
    TaggableItem* item = m_taggableItem.Get();
    // Without a taggable item there is nothing to subscribe to or name, and m_subscribedItem stays
    // empty, which OnDestroy allows for.
    if (!item) return;
    m_tagSubscription = item->OnTagComplete().Subscribe(this, &ScannableObject::OnTagged);
    m_subscribedItem = item;
    if (!m_itemName.empty())
        if (const LanguageCatalogue* catalogue = LanguageCatalogue::Instance())
            item->SetText(catalogue->GetNamedText(m_itemName)->GetProcessed());
}

void ScannableObject::OnDestroy() {
    if (TaggableItem* item = m_subscribedItem.Get()) item->OnTagComplete().Unsubscribe(m_tagSubscription);
    m_subscribedItem.Reset();
}

void ScannableObject::OnTagged() {
    ShipSystems* ship = PlayerShip();
    // A dynamic_cast of a null pointer yields null, so a missing ship and a missing navigation
    // system both end up skipping this step.
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship ? ship->GetNavigationSystem() : nullptr))
        navigation->SetNavigationObject(this);
    if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
        speech->DoExternalTrigger(SpeechExternalTrigger::NavigationBeaconTagged, nullptr, nullptr);
}

void ScannableObject::StartNavigateUsing(ShipSystems& sns) {
    if (auto* navigation = dynamic_cast<ShipNavigationSystem*>(sns.GetNavigationSystem()))
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionAlignToScannableObject>(&sns, this, m_scanDistance), true);
}

// Without a node of its own the object's own transform serves, so the returned reference is always
// usable.
engine::Transform& ScannableObject::GetNavigateTowardNode() const {
    engine::Transform* node = m_navigateToNode.Get();
    return node ? *node : GetTransform();
}

engine::Transform& ScannableObject::GetAlignToNode() const {
    engine::Transform* node = m_alignToScanNode.Get();
    return node ? *node : GetTransform();
}

engine::Vector3 ScannableObject::GetAlignToPosition() const { return GetAlignToNode().GetPosition(); }

engine::Vector3 ScannableObject::GetNavigateTowardPosition() const { return GetNavigateTowardNode().GetPosition(); }

void ScannableObject::Tick() {
    NavigationObject::Tick();
    TaggableItem* item = m_taggableItem.Get();
    if (!item) return;
    const ShipSystems* ship = PlayerShip();
    if (engine::GameObject* marker = item->GetInstantiatedUITagMarker(); marker && ship)
        if (ScannableTagMarker* scannable = marker->GetComponent<ScannableTagMarker>()) {
            // Distance still to cover: 130 away with a scan distance of 100 leaves 30, and the
            // value goes negative once inside.
            const float left =
                engine::Vector3::Distance(GetNavigateTowardPosition(), ship->GetTransform().GetPosition()) -
                m_scanDistance;
            scannable->SetDistanceScannable(left);
            // The small tolerance shows the marker as scannable from just outside, up to 100.1 for
            // a scan distance of 100.
            scannable->SetScannable(left <= 0.1f);
        }
    const ShipNavigationSystem* navigation = ship ? m_navigationCast.Get(ship->GetNavigationSystem()) : nullptr;
    // A completed tag lasts only while navigation still has this object as its tagged option;
    // choosing another, or having no navigation system, clears it.
    if (item->IsTagComplete() && (!navigation || navigation->GetCurrentlyTaggedNavigationOption() != this))
        item->ClearTag();
    // The two flags should be opposites, so equality means the item is out of step; the setter is
    // called only then and not on every tick.
    if (item->IsTaggable() == m_isScanned) item->SetTaggable(!m_isScanned);
}

void ScannableObject::SetSoftColliderOn(bool on) {
    if (engine::Component* collider = m_softCollider.Get()) collider->SetEnabled(on);
}

void ScannableObject::StartScanning() { SetSoftColliderOn(false); }

void ScannableObject::SetScanned() {
    // A repeated call does nothing, so listeners hear of the scan at most once per object.
    if (m_isScanned) return;
    SetSoftColliderOn(true);
    m_isScanned = true;
    if (TaggableItem* item = m_taggableItem.Get(); item && item->IsTagComplete()) item->ClearTag();
    // Invoked last, so listeners already see the object as scanned, its collider on and its tag
    // cleared.
    m_onObjectScanned.Invoke();
}
