/*
 * Picks the picture variant that suits the player's current input. ControlPromptDisplayHelpers
 * says which controller kind applies, and GetTexture maps that kind to one of the textures named
 * in VisitFields. A kind without its own texture ends at the mouse and keyboard one.
 */
#include "game/frontend/howtoplay/HowToPlayImageRefSet.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_ASSET(HowToPlayImageRefSet);

void HowToPlayImageRefSet::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_defaultOrMouseKeyboardTexture", m_defaultOrMouseKeyboardTexture);
    engine::Field(v, "m_ps4ControllerTexture", m_ps4ControllerTexture);
    engine::Field(v, "m_ps4JapanOverrideControllerTexture", m_ps4JapanOverrideControllerTexture);
    engine::Field(v, "m_steamControllerTexture", m_steamControllerTexture);
    engine::Field(v, "m_switchControllerTexture", m_switchControllerTexture);
    engine::Field(v, "m_xboxControllerTexture", m_xboxControllerTexture);
}

// Each case returns only a texture that is set and otherwise breaks out to the shared fallback.
// The result is null when the fallback is unset too, so callers must check it.
engine::Texture* HowToPlayImageRefSet::GetTexture() const {
    using Type = ControlPromptDisplayHelpers::ControllerMapSpriteType;
    switch (ControlPromptDisplayHelpers::GetMapSpriteType()) {
        case Type::STEAM: {
            const UIInteractionStack* stack = UIInteractionStack::Instance();
            // The Steam kind alone is not enough: the interaction stack must exist and be a
            // controller stack, so a Steam player on mouse and keyboard gets the default picture.
            if (m_steamControllerTexture && stack && stack->IsControllerStack()) return m_steamControllerTexture;
            break;
        }
        case Type::PS4:
            if (m_ps4ControllerTexture) return m_ps4ControllerTexture;
            break;
        case Type::XBOX:
            if (m_xboxControllerTexture) return m_xboxControllerTexture;
            break;
        case Type::SWITCH:
            if (m_switchControllerTexture) return m_switchControllerTexture;
            break;
    }
    return m_defaultOrMouseKeyboardTexture;
}
