// A button picture that follows the controller family: its sprite name is the button's name with
// "PLATFORM" replaced by the family's name (PLATFORM_ButtonConfirm becomes XBOX_ButtonConfirm),
// mouse pictures stay as they are. Refreshes when created, on SetIcon and on every family change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "engine/Event.h"
#include "engine/core/Component.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"

namespace engine {
// Only pointers and a handle to it appear here, so the declaration is enough.
class Sprite;
}

// Its inputs are the button, the sprite and the process-wide family; the shown name is derived
// from them. The subscription to family changes lasts from Awake to OnDestroy.
class ControlPromptIcon : public engine::Component {
public:
    // The values are indexes into the names at the end of this header, so they must run from 0
    // without gaps and in the same order. A new button goes last, together with its name and a
    // higher kButtonCount; inserting one in the middle would shift the names of all that follow.
    enum class ControllerSpriteButton : int32_t {
        // PLATFORM is the part that GetSpriteName swaps: on SWITCH this one becomes
        // SWITCH_BumperL.
        PLATFORM_BumperL = 0,
        PLATFORM_BumperR = 1,
        PLATFORM_ButtonBack = 2,
        PLATFORM_ButtonConfirm = 3,
        PLATFORM_ButtonL = 4,
        PLATFORM_ButtonSelect = 5,
        PLATFORM_ButtonStart = 6,
        PLATFORM_ButtonUp = 7,
        PLATFORM_DPad = 8,
        PLATFORM_DPad_Down = 9,
        PLATFORM_DPad_Left = 10,
        PLATFORM_DPad_LeftRight = 11,
        PLATFORM_DPad_Right = 12,
        PLATFORM_DPad_Up = 13,
        PLATFORM_DPad_UpDown = 14,
        PLATFORM_StickL = 15,
        PLATFORM_StickR = 16,
        PLATFORM_TriggerL = 17,
        PLATFORM_TriggerR = 18,
        // From here to 23 the names lack PLATFORM, so the family makes no difference to them.
        MOUSE_ClickLeft = 19,
        MOUSE_ClickRight = 20,
        MOUSE_Mouse = 21,
        MOUSE_MouseWheelClick = 22,
        MOUSE_MouseWheelScroll = 23,
        // These follow the mouse entries, so a value above 18 is not enough to tell a mouse
        // picture; 19 to 23 are the mouse ones.
        PLATFORM_StickL_LeftRight = 24,
        PLATFORM_StickR_LeftRight = 25,
        PLATFORM_StickL_UpDown = 26,
        PLATFORM_StickR_UpDown = 27,
        PLATFORM_StickL_Click = 28,
        PLATFORM_StickR_Click = 29
    };
    // One more than the last value. It sizes the names array: too small a count does not compile,
    // and too large a one leaves null pointers that GetButtonName cannot turn into a string_view.
    static constexpr int kButtonCount = 30;

    // Visits the sprite and the button but not the shown name, which Refresh works out again.
    void VisitFields(engine::FieldVisitor& v) override;
    // Until this has run the shown name is empty, unless a setter refreshed it earlier.
    void Awake() override;
    void OnDestroy() override;

    // Takes effect at once, and refreshes even when the button is the same.
    void SetIcon(ControllerSpriteButton button);
    // The sprite name for the current family, which m_controllerSprite shows.
    const std::string& GetShownSpriteName() const { return m_shownSpriteName; }
    // The new sprite gets the current picture at once; the former one is left with the picture it
    // had.
    void SetControllerSprite(engine::Sprite* sprite);

    // Empty for a value outside 0 to 29. The view points at string literals, so it stays valid.
    static std::string_view GetButtonName(ControllerSpriteButton button);
    // Depends on its arguments alone, not on the family in use: PLATFORM_StickL with PS4 gives
    // PS4_StickL.
    static std::string GetSpriteName(ControllerSpriteButton button,
                                     ControlPromptDisplayHelpers::ControllerMapSpriteType type);

private:
    // Must follow each change of button or sprite, as nothing else updates the name and the
    // picture.
    void Refresh();

    // May be empty; the icon then just keeps its name up to date.
    engine::Handle<engine::Sprite> m_controllerSprite;
    // Used until content or SetIcon chooses another; on STEAM it gives STEAM_ButtonConfirm.
    ControllerSpriteButton m_spriteButton = ControllerSpriteButton::PLATFORM_ButtonConfirm;
    // Written only by Refresh.
    std::string m_shownSpriteName;
    // The id from Awake's Subscribe, which OnDestroy needs to unsubscribe.
    engine::SubscriptionId m_subscription = 0;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<ControlPromptIcon::ControllerSpriteButton> {
    // Entry i names value i: names[19] is MOUSE_ClickLeft. The spelling serves twice, as the
    // content's name for the value and as the pattern of the sprite name, so a rename must reach
    // both the content and the sprite collections.
    static constexpr std::array<const char*, ControlPromptIcon::kButtonCount> names{"PLATFORM_BumperL",
                                                                                    "PLATFORM_BumperR",
                                                                                    "PLATFORM_ButtonBack",
                                                                                    "PLATFORM_ButtonConfirm",
                                                                                    "PLATFORM_ButtonL",
                                                                                    "PLATFORM_ButtonSelect",
                                                                                    "PLATFORM_ButtonStart",
                                                                                    "PLATFORM_ButtonUp",
                                                                                    "PLATFORM_DPad",
                                                                                    "PLATFORM_DPad_Down",
                                                                                    "PLATFORM_DPad_Left",
                                                                                    "PLATFORM_DPad_LeftRight",
                                                                                    "PLATFORM_DPad_Right",
                                                                                    "PLATFORM_DPad_Up",
                                                                                    "PLATFORM_DPad_UpDown",
                                                                                    "PLATFORM_StickL",
                                                                                    "PLATFORM_StickR",
                                                                                    "PLATFORM_TriggerL",
                                                                                    "PLATFORM_TriggerR",
                                                                                    "MOUSE_ClickLeft",
                                                                                    "MOUSE_ClickRight",
                                                                                    "MOUSE_Mouse",
                                                                                    "MOUSE_MouseWheelClick",
                                                                                    "MOUSE_MouseWheelScroll",
                                                                                    "PLATFORM_StickL_LeftRight",
                                                                                    "PLATFORM_StickR_LeftRight",
                                                                                    "PLATFORM_StickL_UpDown",
                                                                                    "PLATFORM_StickR_UpDown",
                                                                                    "PLATFORM_StickL_Click",
                                                                                    "PLATFORM_StickR_Click"};
};
