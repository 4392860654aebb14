/*
 * Keeps one controller family for the whole process and announces its changes.
 */
#include "game/interface/input/ControlPromptDisplayHelpers.h"

engine::Event<> ControlPromptDisplayHelpers::OnControllerTypeChange;
ControlPromptDisplayHelpers::ControllerMapSpriteType ControlPromptDisplayHelpers::m_controllerMapTypePC =
    ControlPromptDisplayHelpers::ControllerMapSpriteType::STEAM;

void ControlPromptDisplayHelpers::SetLastControllerType(ControllerMapSpriteType type) {
    if (type == m_controllerMapTypePC) return;
    // Stored before the event goes out, because listeners read the new family back through
    // GetMapSpriteType.
    m_controllerMapTypePC = type;
    OnControllerTypeChange.Invoke();
}

ControlPromptDisplayHelpers::ControllerMapSpriteType ControlPromptDisplayHelpers::GetMapSpriteType() {
    return m_controllerMapTypePC;
}

std::string_view ControlPromptDisplayHelpers::GetMapSpriteTypeName(ControllerMapSpriteType type) {
    const auto i = static_cast<size_t>(type);
    // Values outside the table fall back to STEAM; a negative one becomes a huge size_t and fails
    // the same test.
    return i < kSpriteTypeNames.size() ? kSpriteTypeNames[i] : kSpriteTypeNames[0];
}
