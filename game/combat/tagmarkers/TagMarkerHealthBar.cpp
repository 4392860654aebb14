/*
 * Start follows the marker to its taggable item and caches the health component found on that
 * item's object; Tick then copies normalised values from it into the bars. The lookup happens
 * once, so the marker needs its item before Start runs.
 */
#include "game/combat/tagmarkers/TagMarkerHealthBar.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/tagmarkers/TaggableItemFighterHullHealth.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/interface/widgets/ScalingProgressBarHealthDamage.h"

VX_REGISTER_COMPONENT(TagMarkerHealthBar);

void TagMarkerHealthBar::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_uiMarker", m_uiMarker);
    engine::Field(v, "m_healthBar", m_healthBar);
    engine::Field(v, "m_shieldHierarchy", m_shieldHierarchy);
    engine::Field(v, "m_shieldBar", m_shieldBar);
}

void TagMarkerHealthBar::Start() {
    const TaggableUIMarker* marker = m_uiMarker.Get();
    const TaggableItem* item = marker ? marker->GetTaggableItem() : nullptr;
    // Without an item the handle keeps whatever it held before.
    if (item) m_healthGetter = item->GetGameObject().GetComponent<TaggableItemFighterHullHealth>();
    const TaggableItemFighterHullHealth* health = m_healthGetter.Get();
    // Whether the shield part is shown is settled here once; Tick changes bar values but not this
    // visibility.
    if (engine::GameObject* shields = m_shieldHierarchy.Get()) shields->SetActive(health && health->HasShieldHealth());
}

void TagMarkerHealthBar::Tick() {
    const TaggableItemFighterHullHealth* health = m_healthGetter.Get();
    if (ScalingProgressBarHealthDamage* bar = m_healthBar.Get())
        bar->SetValue(health ? health->GetHealthNormalised() : 0.0f);
    // The hull bar is written every tick and drops to 0 without a health component, while the
    // shield bar is written only as long as the shields exist.
    if (health && health->HasShieldHealth())
        if (ScalingProgressBarHealthDamage* bar = m_shieldBar.Get()) bar->SetValue(health->GetShieldNormalized());
}
