/*
 * Registers the component and visits its fixed-size array of ship templates as one field; nothing
 * is spawned here.
 */
#include "game/frame/debug/DebugSpawnEnemy.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DebugSpawnEnemy);

void DebugSpawnEnemy::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_enemyShipTemplates", m_enemyShipTemplates);
}
