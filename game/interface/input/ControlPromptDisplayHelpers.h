// The family of controller button prompts in use, and the event that tells prompt icons and
// text meshes to refresh when it changes. Process-wide, like the controller it follows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Event.h"

class ControlPromptDisplayHelpers {
public:
    enum class ControllerMapSpriteType : int32_t { STEAM = 0, PS4 = 1, XBOX = 2, SWITCH = 3 };
    static constexpr std::array<std::string_view, 4> kSpriteTypeNames{"STEAM", "PS4", "XBOX", "SWITCH"};

    // Stores the family and raises the event, only when it differs from the current one.
    static void SetLastControllerType(ControllerMapSpriteType type);
    static ControllerMapSpriteType GetMapSpriteType();
    static std::string_view GetMapSpriteTypeName(ControllerMapSpriteType type);

    static engine::Event<> OnControllerTypeChange;

private:
    static ControllerMapSpriteType m_controllerMapTypePC;
};
