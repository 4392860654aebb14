/*
 * Registers the menu and switches on the screen object that content assigns to it.
 */
#include "game/frame/debug/PixelArtDebugMenu.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(PixelArtDebugMenu);

void PixelArtDebugMenu::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_pixelArtScreen", m_pixelArtScreen); }

void PixelArtDebugMenu::ShowEditor() {
    // With no screen behind the handle, the call does nothing.
    if (engine::GameObject* screen = m_pixelArtScreen.Get()) screen->SetActive(true);
}
