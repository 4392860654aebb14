/*
 * Offers an approach point whose taggability follows a second item, the outpost's own tag. The
 * base class tick runs ApplyTaggability before it decides whether to release this point's tag.
 * When navigation starts, m_alignNode selects between aligning to this transform and orbiting it.
 */
#include "game/flight/tagging/OutpostNavigationWaypoint.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionAlignToTransform.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(OutpostNavigationWaypoint);

void OutpostNavigationWaypoint::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_outpostMainTaggableItem", m_outpostMainTaggableItem);
    engine::Field(v, "m_namedTextKey", m_namedTextKey);
    engine::Field(v, "m_minOrbit", m_minOrbit);
    engine::Field(v, "m_maxOrbit", m_maxOrbit);
    engine::Field(v, "m_alignNode", m_alignNode);
    engine::Field(v, "m_hideText", m_hideText);
}

void OutpostNavigationWaypoint::ApplyTaggability() {
    TaggableItem* item = GetTaggableItem();
    if (!item) return;
    const TaggableItem* outpost = m_outpostMainTaggableItem.Get();
    // A null outpost handle counts as not tagged, so the point cannot be tagged without its
    // outpost. The value is written on every tick, without comparing it with the current one.
    item->SetTaggable(outpost && outpost->IsTagComplete());
}

void OutpostNavigationWaypoint::StartNavigateUsing(ShipSystems& ship) {
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem());
    if (!navigation) return;
    // The orbit limits matter only when this flag is off. With the default fields the ship gets an
    // orbit with limits 120 and 240.
    if (m_alignNode)
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionAlignToTransform>(&ship, this, &GetTransform()), true);
    else
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionOrbit>(&ship, this, m_minOrbit, m_maxOrbit, false), true);
}
