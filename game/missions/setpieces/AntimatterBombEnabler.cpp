/*
 * Mirrors its own enabled state into the bomb's ready flag; the bomb checks that flag when
 * released, so disabling this later does not stop a charge under way.
 */
#include "game/missions/setpieces/AntimatterBombEnabler.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/setpieces/AntimatterBomb.h"

VX_REGISTER_COMPONENT(AntimatterBombEnabler);

void AntimatterBombEnabler::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_bomb", m_bomb); }

void AntimatterBombEnabler::OnEnable() {
    if (AntimatterBomb* bomb = m_bomb.Get()) bomb->SetReadyForArming(true);
}

void AntimatterBombEnabler::OnDisable() {
    if (AntimatterBomb* bomb = m_bomb.Get()) bomb->SetReadyForArming(false);
}
