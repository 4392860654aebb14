/*
 * Queues either an orbit around this object or an alignment to its transform. It adds no
 * taggability rule of its own, so the base class tick only advances the orbit timer and releases
 * stale tags. The label comes from m_namedTextKey, which the base class reads in Awake.
 */
#include "game/flight/tagging/ShipNavigationTaggableItem.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/navigation/NavigationInstructionAlignToTransform.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipNavigationTaggableItem);

void ShipNavigationTaggableItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_namedTextKey", m_namedTextKey);
    engine::Field(v, "m_minOrbit", m_minOrbit);
    engine::Field(v, "m_maxOrbit", m_maxOrbit);
    engine::Field(v, "m_alignToTransform", m_alignToTransform);
}

void ShipNavigationTaggableItem::StartNavigateUsing(ShipSystems& ship) {
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship.GetNavigationSystem());
    if (!navigation) return;
    // The flag is read when navigation starts, so a later change affects the next start and not an
    // instruction already queued.
    if (m_alignToTransform)
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionAlignToTransform>(&ship, this, &GetTransform()), true);
    else
        navigation->AddInstruction(
            std::make_shared<NavigationInstructionOrbit>(&ship, this, m_minOrbit, m_maxOrbit, false), true);
}
