// The stations around a ship that others fly alongside: each slot is an offset in the ship's frame
// with a kind. A ship that wants to keep pace books a free slot, holds it while it flies there and
// gives it back when it leaves, so no two ships crowd into one place. The limited forms also refuse
// once the difficulty's number of ships aligned at once is reached. The interior asks through the
// slot-type interface (the purge books the cargo-bay dock).
#pragma once

#include <map>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/ship/stations/IShipAlignmentSlotBooking.h"

class ShipAlignmentSlotBooking : public engine::Component, public IShipAlignmentSlotBooking {
public:
    enum class ShipAlignmentHintType : int {
        CargoBayDock = 0,
        Above = 1,
        Below = 2,
        Right = 3,
        Left = 4,
        Behind = 5,
        InFront = 6,
        MineLayer = 7,
        FrontAbove = 8,
        RearAbove = 9,
    };

    // One slot; slots are told apart by identity, not by value.
    struct ShipAlignment {
        engine::Vector3 m_offset;
        ShipAlignmentHintType m_alignmentType = ShipAlignmentHintType::CargoBayDock;

        void VisitFields(engine::FieldVisitor& v) {
            engine::Field(v, "m_offset", m_offset);
            engine::Field(v, "m_alignmentType", m_alignmentType);
        }
    };

    void VisitFields(engine::FieldVisitor& v) override;
    // Every slot starts free, in the authored order.
    void Start() override;

    bool IsAlignmentAvailable(ShipAlignmentHintType type, bool alignmentLimit) const;
    bool IsAlignmentAvailable(const std::vector<ShipAlignmentHintType>& types, bool alignmentLimit) const;
    // A random free slot of any kind, or none.
    ShipAlignment* BookShipAlignment();
    // A random free slot of that kind, whatever the limit; or none.
    ShipAlignment* BookShipAlignment(ShipAlignmentHintType type);
    // A random free slot of one of the kinds, or none (also once the limit is reached).
    ShipAlignment* BookShipAlignment(const std::vector<ShipAlignmentHintType>& types, bool alignmentLimit);
    // A slot already free is not counted back a second time.
    void ReturnAlignment(ShipAlignment* slot);

    int GetCurrentlyBookedAligns() const { return m_currentlyBookedAligns; }
    const std::vector<ShipAlignment*>& GetCurrentlyFreeAlignments() const { return m_currentlyFreeAlignments; }

    bool IsSlotAvailable(ShipAlignmentSlotType type) const override;
    int BookSlot(ShipAlignmentSlotType type) override;
    void ReturnSlot(int booking) override;

    std::vector<ShipAlignment> m_defaultAlignments;

private:
    template <class Accepts>
    ShipAlignment* BookWhere(Accepts accepts);
    bool AtGroupAlignLimit() const;

    std::vector<ShipAlignment*> m_currentlyFreeAlignments;
    int m_currentlyBookedAligns = 0;
    std::map<int, ShipAlignment*> m_interiorBookings;
    int m_nextInteriorBooking = 1;
};
