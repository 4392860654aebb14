// A point to line up at through a booked alignment slot.
#pragma once

#include "engine/core/Handle.h"
#include "game/flight/tagging/TaggableNavigationObject.h"

class ShipAlignmentSlotBooking;

class NavigateToAlignmentTaggableItem : public TaggableNavigationObject {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;

    std::string m_namedTextKey;
    engine::Handle<ShipAlignmentSlotBooking> m_slotBooking;

protected:
    std::string LabelKey() const override { return m_namedTextKey; }
    // Completing this tag skips the crew speech trigger that OnNavigationTagged fires by default.
    bool SpeaksOnTag() const override { return false; }
    // Disabling the point during the approach leaves the ship's instructions in place, because the
    // base OnDisable then skips its ClearAll call.
    bool ClearsNavigationOnDisable() const override { return false; }
};
