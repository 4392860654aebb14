/*
 * Registers the component and hands its two strings to a field visitor; it has no other behaviour.
 */
#include "game/frame/content/SpawnObjectFromDLC.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(SpawnObjectFromDLC);

void SpawnObjectFromDLC::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_dlcAssetBundle", m_dlcAssetBundle);
    engine::Field(v, "m_assetName", m_assetName);
}
