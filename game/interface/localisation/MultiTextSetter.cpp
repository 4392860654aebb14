/*
 * Passes the same text pointer to each target in list order, skipping handles that resolve to
 * null; an empty list does nothing.
 */
#include "game/interface/localisation/MultiTextSetter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(MultiTextSetter);

void MultiTextSetter::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_allMeshesToSet", m_allMeshesToSet); }

void MultiTextSetter::SetText(ProcessedStringPtr text) {
    for (const auto& target : m_allMeshesToSet)
        if (TextSetter* setter = target.Get()) setter->SetText(text);
}
