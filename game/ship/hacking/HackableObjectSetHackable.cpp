/*
 * Works out each tick whether the object may be hacked and writes the answer through SetHackable,
 * so a value set elsewhere lasts only until the next tick. The two conditions add up: with both
 * switched on, the other tag must be complete and the ship near enough.
 */
#include "game/ship/hacking/HackableObjectSetHackable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/hacking/HackableMissionParts.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(HackableObjectSetHackable);

namespace {
bool FullyTagged(const engine::Handle<engine::Component>& tag) {
    const auto* t = dynamic_cast<const IHackTag*>(tag.Get());
    return t && t->IsFullyTagged();
}
}  // namespace

void HackableObjectSetHackable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_relyOnOtherTag", m_relyOnOtherTag);
    engine::Field(v, "m_otherTag", m_otherTag);
    engine::Field(v, "m_useDistance", m_useDistance);
    engine::Field(v, "m_minDistance", m_minDistance);
    engine::Field(v, "m_hackableObject", m_hackableObject);
    engine::Field(v, "m_taggableItem", m_taggableItem);
}

void HackableObjectSetHackable::Tick() {
    HackableObject* hackable = m_hackableObject.Get();
    if (!hackable) return;
    // An unset handle or a component without IHackTag counts as not tagged, which keeps the object
    // closed.
    bool hackableNow = !m_relyOnOtherTag || FullyTagged(m_otherTag);
    // Once its own tag is complete the distance no longer matters.
    if (m_useDistance && !FullyTagged(m_taggableItem)) {
        const float distance =
            engine::Vector3::Distance(CommsServices::Find().GetShipPosition(), GetTransform().GetPosition());
        // The limit is inclusive: with m_minDistance 100, a ship at exactly 100 passes.
        hackableNow = hackableNow && distance <= m_minDistance;
    }
    hackable->SetHackable(hackableNow);
}
