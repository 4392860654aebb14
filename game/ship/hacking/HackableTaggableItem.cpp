/*
 * Ties a tag to a hackable object and to the comms station. The tag's completion event hands the
 * object to the station, and Tick then keeps the tag, its marker and its taggable state in step
 * with the object and the station.
 */
#include "game/ship/hacking/HackableTaggableItem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(HackableTaggableItem);

void HackableTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggable", m_taggable);
    engine::Field(v, "m_hackable", m_hackable);
}

IHackTag* HackableTaggableItem::Tag() const { return dynamic_cast<IHackTag*>(m_taggable.Get()); }

void HackableTaggableItem::Start() {
    IHackTag* tag = Tag();
    if (!tag) return;
    if (engine::Event<>* complete = tag->GetTagCompleteEvent()) {
        m_tagSubscription = complete->Subscribe(this, &HackableTaggableItem::OnTagComplete);
        // Remembers which tag was subscribed to, so OnDestroy leaves that one even if m_taggable
        // has changed since.
        m_subscribedTag = m_taggable;
    }
    if (const HackableObject* hackable = m_hackable.Get()) tag->SetText(hackable->GetHackableName());
}

void HackableTaggableItem::OnDestroy() {
    if (auto* tag = dynamic_cast<IHackTag*>(m_subscribedTag.Get()))
        if (engine::Event<>* complete = tag->GetTagCompleteEvent()) complete->Unsubscribe(m_tagSubscription);
    m_tagSubscription = 0;
}

void HackableTaggableItem::OnTagComplete() {
    // The station has to hold the object by the next Tick, which otherwise clears the completed
    // tag.
    if (CommsStation* comms = CommsServices::Find().GetCommsStation()) comms->SetHackable(m_hackable.Get(), false);
}

void HackableTaggableItem::Tick() {
    IHackTag* tag = Tag();
    HackableObject* hackable = m_hackable.Get();
    if (!tag || !hackable) return;
    const bool hackableNow = hackable->GetIsHackable();
    if (tag->IsFullyTagged()) {
        const CommsStation* comms = CommsServices::Find().GetCommsStation();
        // With no comms station a completed tag is cleared as well.
        if (!hackableNow || hackable->IsHacked() || !comms || comms->GetHackable() != hackable) tag->ClearTag();
    }
    if (IHackTagMarker* marker = tag->GetHackTagMarker()) {
        marker->SetDistancePreviewEnabled(false);
        // The tag is asked again here because it may just have been cleared above.
        marker->SetScannable(hackable->GetTagShouldShowIsHackable() && hackableNow && tag->IsFullyTagged());
    }
    tag->SetTaggable(!hackable->IsHacked() && hackableNow);
}
