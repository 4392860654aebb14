#include "game/interface/input/ControlPromptIcon.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(ControlPromptIcon);

namespace {
constexpr std::array<std::string_view, ControlPromptIcon::kButtonCount> kButtonNames{"PLATFORM_BumperL",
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

constexpr std::array<const char*, ControlPromptIcon::kButtonCount> kButtonNamesForContent = [] {
    std::array<const char*, ControlPromptIcon::kButtonCount> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = kButtonNames[i].data();
    return names;
}();
}  // namespace

template <>
struct engine::EnumNames<ControlPromptIcon::ControllerSpriteButton> {
    static constexpr std::array<const char*, ControlPromptIcon::kButtonCount> names = kButtonNamesForContent;
};

void ControlPromptIcon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_controllerSprite", m_controllerSprite);
    engine::Field(v, "m_spriteButton", m_spriteButton);
}

void ControlPromptIcon::SetControllerSprite(engine::Sprite* sprite) {
    m_controllerSprite = engine::Handle<engine::Sprite>(sprite);
    Refresh();
}

void ControlPromptIcon::Awake() {
    m_subscription = ControlPromptDisplayHelpers::OnControllerTypeChange.Subscribe([this] { Refresh(); });
    Refresh();
}

void ControlPromptIcon::OnDestroy() {
    ControlPromptDisplayHelpers::OnControllerTypeChange.Unsubscribe(m_subscription);
    m_subscription = 0;
}

void ControlPromptIcon::SetIcon(ControllerSpriteButton button) {
    m_spriteButton = button;
    Refresh();
}

std::string_view ControlPromptIcon::GetButtonName(ControllerSpriteButton button) {
    const auto i = static_cast<size_t>(button);
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view();
}

std::string ControlPromptIcon::GetSpriteName(ControllerSpriteButton button,
                                             ControlPromptDisplayHelpers::ControllerMapSpriteType type) {
    std::string name(GetButtonName(button));
    constexpr std::string_view kPlatform = "PLATFORM";
    if (auto at = name.find(kPlatform); at != std::string::npos)
        name.replace(at, kPlatform.size(), ControlPromptDisplayHelpers::GetMapSpriteTypeName(type));
    return name;
}

void ControlPromptIcon::Refresh() {
    m_shownSpriteName = GetSpriteName(m_spriteButton, ControlPromptDisplayHelpers::GetMapSpriteType());
    // A name missing from the sprite's collection is the sprite's to report; it keeps its picture.
    if (engine::Sprite* sprite = m_controllerSprite.Get()) sprite->SetSprite(m_shownSpriteName);
}
