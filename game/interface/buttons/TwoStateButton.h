// A button that can also be highlighted (a selected tab, a chosen entry): standard, highlighted,
// down, down-highlighted and disabled looks, a down and a click sound, OnClick, OnHold while held
// and OnRelease when a press ends without a click. Touches come both through the prioritiser (at
// priority 100) and its own per-frame reading; either way one touch is handled once a frame. A
// label with a default language key follows language changes until SetText replaces it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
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

class TwoStateButton : public UISelectable {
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

    bool OnTouch(const engine::Touch& touch) override;
    void HoldDown() override { OnHold.Invoke(); }
    void OnInteractionEnabledChange(bool enabled) override;
    void PressDown() override;
    void PressUp() override;
    void Release() override;
    void HoverOver() override {}
    void HoverOff() override {}

    void SetHighlighted(bool highlighted);
    bool IsHighlighted() const { return m_isHighlighted; }
    bool IsDown() const { return m_isDown; }
    // Shows the text; a default text stops following language changes from here on.
    virtual void SetText(ProcessedStringPtr text);
    TextSetter* GetTextSetter() const;
    void RefreshDefaultText();

    // The size before layouts resized it: the collider's, taken the first time it is asked for.
    engine::Vector2 originalSize();
    const engine::Vector2& GetSize() const { return m_size; }
    std::vector<engine::Component*> UpdateSize(engine::Vector2 size);
    std::vector<engine::Component*> UpdateSize();

    // Scene values, for code-built screens and tests.
    void SetLooks(engine::Sprite* face, TextSetter* label, std::string standard, std::string highlight,
                  std::string down, std::string downHighlight, std::string disabled);
    void SetTextColors(engine::Color standard, engine::Color down, engine::Color highlight, engine::Color disabled);
    void SetDefaultText(std::string key) {
        m_defaultNamedText = std::move(key);
        m_setDefaultNamedText = true;
    }
    void SetColliderPadding(float up, float down, float left, float right) {
        m_boxColliderPaddingUp = up;
        m_boxColliderPaddingDown = down;
        m_boxColliderPaddingLeft = left;
        m_boxColliderPaddingRight = right;
    }

protected:
    // The interaction flag itself, whether or not the object is active. Read once awake (variants
    // that skip the creation step call TakeInteractionFlag), then kept by OnInteractionEnabledChange.
    bool GetInteractionFlag() const { return m_interactionFlag; }
    void TakeInteractionFlag() { m_interactionFlag = IsInteractionEnabled(); }
    void SetDownFlag(bool down) { m_isDown = down; }

private:
    void ShowFace(const std::string& sprite);
    void ShowTextColor(const engine::Color& color);
    void SetBump(bool bumped);
    const std::string& RestingFace() const { return m_isHighlighted ? m_spriteHighlight : m_spriteStandard; }

    engine::Handle<engine::Sprite> m_backgroundSprite;
    engine::Handle<TextSetter> m_textSetter;
    engine::Handle<engine::Transform> m_textSetterBumpNode;
    std::string m_defaultNamedText;
    bool m_setDefaultNamedText = false;
    std::string m_spriteStandard;
    std::string m_spriteHighlight;
    std::string m_spriteDown;
    std::string m_spriteDownHighlight;
    std::string m_spriteDisabled;
    engine::Vector3 m_textDownOffset;
    engine::Color m_textColorStandard{1, 1, 1, 1};
    engine::Color m_textColorDown{1, 1, 1, 1};
    engine::Color m_textColorHighlight{1, 1, 1, 1};
    engine::Color m_textColorDisabled{1, 1, 1, 1};
    engine::Vector2 m_size;
    engine::Vector2 m_textSizePaddingTotal;
    engine::Vector2 m_hoverSizePaddingTotal;
    std::string m_audioEventOnDownPress;
    std::string m_audioEventOnSuccessfulClick;
    engine::Handle<engine::GameObject> m_hoverHierarchy;
    float m_boxColliderPaddingUp = 0.0f;
    float m_boxColliderPaddingDown = 0.0f;
    float m_boxColliderPaddingLeft = 0.0f;
    float m_boxColliderPaddingRight = 0.0f;
    engine::Vector2 m_originalSize;

    bool m_isHighlighted = false;
    bool m_isDown = false;
    bool m_interactionFlag = false;
    LanguageChangeFollower m_defaultTextFollower;
};
