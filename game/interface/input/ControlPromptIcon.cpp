/*
 * Builds a sprite name from a button and the controller family and puts it on the sprite. Changes
 * of button, sprite or family all go through Refresh, which reads the family anew each time.
 */
#include "game/interface/input/ControlPromptIcon.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/sprites/Sprite.h"

VX_REGISTER_COMPONENT(ControlPromptIcon);

void ControlPromptIcon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_controllerSprite", m_controllerSprite);
    engine::Field(v, "m_spriteButton", m_spriteButton);
}

void ControlPromptIcon::SetControllerSprite(engine::Sprite* sprite) {
    m_controllerSprite = engine::Handle<engine::Sprite>(sprite);
    Refresh();
}

void ControlPromptIcon::Awake() {
    // The callback holds this icon and the event is static, so OnDestroy has to take it out again.
    m_subscription = ControlPromptDisplayHelpers::OnControllerTypeChange.Subscribe([this] { Refresh(); });
    // The event reports changes only, so the family already in use is picked up here.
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
    const auto& names = engine::EnumNames<ControllerSpriteButton>::names;
    return i < names.size() ? std::string_view(names[i]) : std::string_view();
}

std::string ControlPromptIcon::GetSpriteName(ControllerSpriteButton button,
                                             ControlPromptDisplayHelpers::ControllerMapSpriteType type) {
    std::string name(GetButtonName(button));
    constexpr std::string_view kPlatform = "PLATFORM";
    // PLATFORM_DPad_Up on PS4 becomes PS4_DPad_Up. A name without the word, or the empty name of
    // an unknown button, passes through unchanged.
    if (auto at = name.find(kPlatform); at != std::string::npos)
        name.replace(at, kPlatform.size(), ControlPromptDisplayHelpers::GetMapSpriteTypeName(type));
    return name;
}

void ControlPromptIcon::Refresh() {
    // Kept even when no sprite is set, so GetShownSpriteName answers either way.
    m_shownSpriteName = GetSpriteName(m_spriteButton, ControlPromptDisplayHelpers::GetMapSpriteType());
    // A name missing from the sprite's collection is the sprite's to report; it keeps its picture.
    if (engine::Sprite* sprite = m_controllerSprite.Get()) sprite->SetSprite(m_shownSpriteName);
}
