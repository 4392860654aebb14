// A deposit point in space for what the tractor beam holds: tagged, the player ship parks on the
// deposit's node. A full deposit can be tagged while its occupant may be taken out; an empty one
// while the beam holds something the deposit accepts.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "game/flight/tagging/TaggableNavigationObject.h"

class TractorBeamDeposit;

class TractorBeamDepositTaggableItem : public TaggableNavigationObject {
public:
    static constexpr float c_targetDistance = 8.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void StartNavigateUsing(ShipSystems& ship) override;
    // Called each frame by a repair slot that is ready for its module: a ship orbiting the tagged,
    // empty deposit with the module in its beam moves on into the alignment.
    void TryToMoveIntoAlignmentFromOrbit();
    // The taggability rule for a deposit and what the ship's beam holds.
    static bool IsTaggableFor(const TractorBeamDeposit& deposit, const ShipSystems* ship);

    engine::Handle<TractorBeamDeposit> m_tractorBeamDeposit;
    std::string m_depositSlotName;

protected:
    std::string LabelKey() const override { return m_depositSlotName; }
    bool SpeaksOnTag() const override { return false; }
    bool ClearsNavigationOnDisable() const override { return false; }
    void ApplyTaggability() override;
};
