/*
 * Lets the player send the ship to a hackable object by tagging it, and keeps the tag in step with
 * the flight. Start subscribes to the tag; completing it makes this the mission's navigation
 * object, and StartNavigateUsing then asks for the alignment at the hack distance. Tick compares
 * the mission's current option with this object and updates the marker, clears the tag or turns
 * the ship away. OnDestroy ends the subscription.
 */
#include "game/ship/hacking/HackableNavigationObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/systems/SpeechExternalTrigger.h"

VX_REGISTER_COMPONENT(HackableNavigationObject);

void HackableNavigationObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackableObject", m_hackableObject);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_hackDistance", m_hackDistance);
    engine::Field(v, "m_navigateToNode", m_navigateToNode);
    engine::Field(v, "m_alignToScanNode", m_alignToScanNode);
}

// A cross-cast from component to interface; an empty field or a component that is no tag gives
// null, which callers must check.
IHackTag* HackableNavigationObject::Tag() const { return dynamic_cast<IHackTag*>(m_taggableItem.Get()); }

engine::Transform& HackableNavigationObject::GetNavigateTowardNode() const {
    engine::Transform* node = m_navigateToNode.Get();
    return node ? *node : GetTransform();
}

engine::Transform& HackableNavigationObject::GetAlignToNode() const {
    engine::Transform* node = m_alignToScanNode.Get();
    return node ? *node : GetTransform();
}

void HackableNavigationObject::Start() {
    IHackTag* tag = Tag();
    if (!tag) return;
    if (engine::Event<>* complete = tag->GetTagCompleteEvent()) {
        m_tagSubscription = complete->Subscribe(this, &HackableNavigationObject::OnNavigationTagged);
        // Remembered separately so that OnDestroy unsubscribes from the tag that issued the id,
        // even if m_taggableItem has changed since.
        m_subscribedTag = m_taggableItem;
    }
    if (const HackableObject* hackable = m_hackableObject.Get()) tag->SetText(hackable->GetHackableName());
}

void HackableNavigationObject::OnDestroy() {
    if (auto* tag = dynamic_cast<IHackTag*>(m_subscribedTag.Get()))
        if (engine::Event<>* complete = tag->GetTagCompleteEvent()) complete->Unsubscribe(m_tagSubscription);
    m_tagSubscription = 0;
}

void HackableNavigationObject::StartNavigateUsing() {
    CommsServices::Find().AlignToHackableObject(*this, m_hackDistance);
}

void HackableNavigationObject::OnNavigationTagged() {
    CommsServices::Find().SetNavigationObject(this);
    if (ShipSpeechTriggers* speech = ShipSpeechTriggers::Find())
        speech->RaiseShipTrigger(SpeechExternalTrigger::NavigationBeaconTagged, {});
}

void HackableNavigationObject::Tick() {
    IHackTag* tag = Tag();
    const HackableObject* hackable = m_hackableObject.Get();
    if (!tag || !hackable) return;
    CommsServices& comms = CommsServices::Find();
    const bool hackableNow = hackable->GetIsHackable();
    // Steering and taggability are handled in here too, so a tag without a marker gets only the
    // clearing at the end of Tick.
    if (IHackTagMarker* marker = tag->GetHackTagMarker()) {
        const engine::Vector3 ship = comms.GetShipPosition();
        marker->SetDistanceScannable(engine::Vector3::Distance(GetNavigateTowardNode().GetPosition(), ship) -
                                     m_hackDistance);
        marker->SetScannable(hackable->GetTagShouldShowIsHackable() && hackableNow && tag->IsFullyTagged());
        if (comms.GetCurrentlyTaggedNavigationOption() != this) {
            if (tag->IsFullyTagged()) tag->ClearTag();
        } else if (!hackableNow) {
            const engine::Vector3 away = ship - GetTransform().GetPosition();
            const float length = away.Magnitude();
            // Dividing by the length gives a unit vector; a ship practically on the target would
            // divide by zero, so it passes a zero direction instead.
            comms.FlyInDirection(length > 1e-5f ? away * (1.0f / length) : engine::Vector3{}, c_turnAwaySeconds);
        }
        tag->SetTaggable(!hackable->IsHacked() && hackableNow);
    }
    if (hackable->IsHacked() && tag->IsFullyTagged()) tag->ClearTag();
}
