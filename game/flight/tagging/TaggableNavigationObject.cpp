/*
 * Links a taggable item to the player ship's navigation. Awake subscribes to the item's tag
 * completion, and the handler passes this object to the navigation system. Each tick applies the
 * derived kind's taggability rule, then drops a completed tag that does not belong to the current
 * destination.
 */
#include "game/flight/tagging/TaggableNavigationObject.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/crew/speech/CrewMiscSpeechTriggers.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/systems/ShipSystems.h"

void TaggableNavigationObject::Awake() {
    TaggableItem* item = GetTaggableItem();
    if (!item) return;
    m_tagSubscription = item->OnTagComplete().Subscribe(this, &TaggableNavigationObject::OnNavigationTagged);
    // Remembered apart from m_taggableItem, which is public and may be reassigned: OnDestroy must
    // unsubscribe from the item that issued the id.
    m_subscribedItem = item;
    const std::string key = LabelKey();
    if (!key.empty())
        if (const LanguageCatalogue* catalogue = LanguageCatalogue::Instance())
            item->SetText(catalogue->GetNamedText(key)->GetProcessed());
}

void TaggableNavigationObject::OnDestroy() {
    if (TaggableItem* item = m_subscribedItem.Get()) item->OnTagComplete().Unsubscribe(m_tagSubscription);
    m_tagSubscription = 0;
    m_subscribedItem.Reset();
}

void TaggableNavigationObject::OnDisable() {
    NavigationObject::OnDisable();
    // Without the destination check, disabling some other beacon would cancel a flight that has
    // nothing to do with it.
    if (ClearsNavigationOnDisable() && IsCurrentDestination())
        if (ShipNavigationSystem* navigation = PlayerNavigation()) navigation->ClearAll();
}

TaggableItem* TaggableNavigationObject::GetTaggableItem() const { return m_taggableItem.Get(); }

ShipNavigationSystem* TaggableNavigationObject::PlayerNavigation() {
    // A gap anywhere in this chain yields null, which IsCurrentDestination treats as not being the
    // destination.
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* spawner = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = spawner ? spawner->GetShipSystems() : nullptr;
    return ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
}

bool TaggableNavigationObject::IsCurrentDestination() const {
    const ShipNavigationSystem* navigation = PlayerNavigation();
    return navigation && navigation->GetCurrentlyTaggedNavigationOption() == this;
}

namespace {
std::string Where(const engine::Vector3& p) {
    char text[96];
    // Coordinates are rounded to whole units: 12.6, -3.2 and 400 print as (13, -3, 400). snprintf
    // cuts longer text to fit the buffer.
    std::snprintf(text, sizeof(text), "(%.0f, %.0f, %.0f)", p.x, p.y, p.z);
    return text;
}
}  // namespace

void TaggableNavigationObject::OnNavigationTagged() {
    ShipNavigationSystem* navigation = PlayerNavigation();
    // Headless runs follow the player's flight by these lines.
    const ShipSystems* ship = navigation ? navigation->m_shipSystems.Get() : nullptr;
    DebugLogWrapper::Log("[NAVIGATION] Tagged " + GetGameObject().GetName() + " at " +
                         Where(GetTransform().GetPosition()) + "; the ship is at " +
                         (ship ? Where(ship->GetTransform().GetPosition()) : std::string("(none)")));
    // Handing over inside the completion event lets the navigation know this object before the
    // next Tick compares completed tags with the current destination.
    if (navigation) navigation->SetNavigationObject(this);
    if (SpeaksOnTag())
        if (CrewMiscSpeechTriggers* speech = CrewMiscSpeechTriggers::Instance())
            speech->DoExternalTrigger(SpeechExternalTrigger::NavigationBeaconTagged, nullptr, nullptr);
}

void TaggableNavigationObject::Tick() {
    if (AdvancesOrbitTimer()) NavigationObject::Tick();
    ApplyTaggability();
    TaggableItem* item = GetTaggableItem();
    // This also clears a completed tag when there is no player navigation, since no object is the
    // current destination then.
    if (item && item->IsTagComplete() && !IsCurrentDestination()) item->ClearTag();
}
