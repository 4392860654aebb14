// The game's push button: a selectable drawn with named sprites of the sprite toolkit, with a
// standard, a down and a disabled look (face sprite, label and extra text colours, extra sprite
// colours and a bumped label), a down sound and a click sound, and OnClick when a press is
// released over it. Touches reach it only through the touch prioritiser, at priority 100; the
// pointer and controller filters press it directly. A label with a default language key follows
// every language change.
//
// A press made by one touch ends only with that touch: lifting it, or losing it, anywhere off the
// button restores the standard look without a click.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/interaction/TouchFrameGuard.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/LanguageChangeFollower.h"

namespace engine {
class Component;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine
class TextSetter;

class StandardButton : public UISelectable {
public:
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    using UISelectable::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
    bool ExcludeFromDirectionalSearches() const override { return m_excludeFromDirectionalSearch; }
    void OnInteractionEnabledChange(bool enabled) override;
    void PressDown() override;
    void PressUp() override;
    void Release() override;
    // The selectable's own hover events, so a hover preview (a tooltip, a purge plan) ends when
    // the pointer leaves.
    void HoverOver() override { UISelectable::HoverOver(); }
    void HoverOff() override { UISelectable::HoverOff(); }

    void SetText(ProcessedStringPtr text);
    TextSetter* GetTextSetter() const;
    const std::string& GetTextKey() const { return m_defaultNamedText; }
    bool AutoSetsText() const { return m_setDefaultNamedText; }
    void RefreshDefaultText();

    void SetSize(engine::Vector2 size);
    const engine::Vector2& GetSize() const { return m_size; }
    // Fits the collider, the sliced face, the hover frame and the label's wrap to the size;
    // answers the components it changed (empty when everything already fitted).
    std::vector<engine::Component*> UpdateSize();

    bool IsPressedByTouch() const { return m_isTouchedDown; }

    // Scene values, for code-built screens and tests.
    void SetLooks(engine::Sprite* face, TextSetter* label, std::string standard, std::string down,
                  std::string disabled);
    void SetSounds(std::string down, std::string click) {
        m_audioEventOnDownPress = std::move(down);
        m_audioEventOnSuccessfulClick = std::move(click);
    }
    void SetDefaultText(std::string key) {
        m_defaultNamedText = std::move(key);
        m_setDefaultNamedText = true;
    }

protected:
    // The looks, shared with the scroll-area button.
    void ShowLook(const engine::Color& text, const engine::Color& sprites, const std::string& face, bool bumped);

private:
    engine::Handle<engine::Sprite> m_backgroundSprite;
    engine::Handle<TextSetter> m_textSetter;
    std::vector<engine::Handle<TextSetter>> m_additionalColorTexts;
    std::vector<engine::Handle<engine::Sprite>> m_additionalColorSprites;
    engine::Handle<engine::Transform> m_textSetterBumpNode;
    std::string m_defaultNamedText;
    bool m_setDefaultNamedText = false;
    std::string m_spriteStandard;
    std::string m_spriteDown;
    std::string m_spriteDisabled;
    engine::Vector3 m_textDownOffset;
    engine::Color m_textColorStandard{1, 1, 1, 1};
    engine::Color m_textColorDown{1, 1, 1, 1};
    engine::Color m_textColorDisabled{1, 1, 1, 1};
    engine::Color m_additionalSpritesColorStandard{1, 1, 1, 1};
    engine::Color m_additionalSpritesColorDown{1, 1, 1, 1};
    engine::Color m_additionalSpritesColorDisabled{1, 1, 1, 1};
    engine::Vector2 m_size;
    engine::Vector2 m_textSizePaddingTotal;
    engine::Vector2 m_hoverSizePaddingTotal;
    std::string m_audioEventOnDownPress;
    std::string m_audioEventOnSuccessfulClick;
    engine::Handle<engine::GameObject> m_hoverHierarchy;
    bool m_excludeFromDirectionalSearch = false;

    LanguageChangeFollower m_defaultTextFollower;
    bool m_isTouchedDown = false;
    int32_t m_touchDownFingerId = -1;
    TouchFrameGuard m_touchGuard;
};
