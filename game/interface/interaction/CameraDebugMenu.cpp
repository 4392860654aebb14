/*
 * Registers the component and lets the field visitor fill the camera list that GetExtraUiCameras
 * hands out by reference.
 */
#include "game/interface/interaction/CameraDebugMenu.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/interaction/UIInteractionCamera.h"

VX_REGISTER_COMPONENT(CameraDebugMenu);

void CameraDebugMenu::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_extraUiCameras", m_extraUiCameras); }
