/*
 * Registers the component and passes its renderer list to field visitors; there is no other
 * behaviour here.
 */
#include "game/interface/layout/SpriteSortingOrder.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(SpriteSortingOrder);

void SpriteSortingOrder::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_renderers", m_renderers); }
