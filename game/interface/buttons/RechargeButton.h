// The button of a station skill. It shows one of three states, driven from the skill each frame:
// fully charged (ready to press, or shown disabled), running (the fill runs down, and a
// cancellable skill turns the button into its cancel button), recharging (disabled, the fill grows
// back). The fill is a sliced sprite whose width and tint follow the fraction; a charge-up button
// drives a separate bar instead. Touches reach it only through the touch prioritiser (priority
// 100). While running, the main collider is off: only a cancellable button can be touched then,
// through its cancel collider.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/LanguageChangeFollower.h"

namespace engine {
class Collider;
class GameObject;
class SlicedSprite;
class Sprite;
class Transform;
}  // namespace engine
class IProgressBar;
class TextSetter;

class RechargeButton : public UISelectable {
public:
    enum class State : int32_t { NotSet = 0, FullyCharged = 1, Running = 2, Recharging = 3 };

    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Touches come through the prioritiser only.
    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
    void OnInteractionEnabledChange(bool enabled) override;
    void PressDown() override;
    void PressUp() override;
    void Release() override;
    void HoverOver() override;
    void HoverOff() override;

    void SetFullyCharged(bool interactionEnabled);
    void SetRunProgress(float progress, bool canCancel);
    void SetRechargeProgress(float progress);
    void SetText(ProcessedStringPtr text);
    void SetState(State state, bool interactionEnabled);
    void SetFillSpriteSize(float fraction);
    void SwitchToCancel();
    void SwitchToNormal();
    void RefreshDefaultText();
    void DebugSetFullyCharged() { SetFullyCharged(true); }

    State GetCurrentState() const { return m_currentState; }
    bool IsHovered() const { return m_isHovered; }
    engine::GameObject* GetCurrentHover() const;

    // Scene values, for code-built buttons and tests.
    struct Parts {
        engine::Sprite* background = nullptr;
        engine::Sprite* cancelBackground = nullptr;
        engine::Sprite* cancelIcon = nullptr;
        engine::SlicedSprite* fill = nullptr;
        TextSetter* label = nullptr;
        engine::Transform* labelNode = nullptr;
        engine::Transform* cancelNode = nullptr;
        engine::GameObject* hover = nullptr;
        engine::GameObject* lockedHover = nullptr;
        engine::GameObject* cancelHover = nullptr;
        engine::GameObject* activeHighlight = nullptr;
        engine::Collider* mainCollider = nullptr;
        engine::Collider* cancelCollider = nullptr;
        IProgressBar* chargeUpBar = nullptr;
    };
    void SetParts(const Parts& parts);
    void SetSprites(std::string standard, std::string down, std::string disabled, std::string cancelStandard,
                    std::string cancelDown, std::string cancelDisabled);
    void SetTextColors(engine::Color standard, engine::Color down, engine::Color disabled);
    void SetOffsets(engine::Vector3 down, engine::Vector3 downDisabled) {
        m_textDownOffset = down;
        m_textDownOffsetDisabled = downDisabled;
    }
    void SetFillSize(engine::Vector2 size, engine::Vector2 paddingTotal) {
        m_size = size;
        m_fillSizePaddingTotal = paddingTotal;
    }
    void SetManualFillSize(bool use, engine::Vector2 maxSize) {
        m_useManualFillSpriteSize = use;
        m_manualFillSpriteMaxSize = maxSize;
    }
    void SetFillTint(engine::Color start, engine::Color end, engine::AnimationCurve ramp) {
        m_fillTintStart = start;
        m_fillTintEnd = end;
        m_fillTintRamp = std::move(ramp);
    }
    void SetCancellable(bool cancellable) { m_cancellable = cancellable; }
    void SetChargeUp(bool chargeUp) { m_isChargeUp = chargeUp; }
    void SetUseActiveHighlight(bool use) { m_useActiveHighlight = use; }
    void SetAdditionalTintSprites(const std::vector<engine::Sprite*>& sprites);
    void SetDefaultText(std::string key) {
        m_defaultNamedText = std::move(key);
        m_setDefaultNamedText = true;
    }

private:
    // The display for the current state (the parameterless SetState).
    void RebuildDisplay();
    void ShowColors(const engine::Color& color, bool fillActive);
    void ShowPressedLook(const std::string& sprite, bool highlightOn);
    void ShowCancelDisabled();
    void ShowLabelColor(const engine::Color& color);
    void ShowBackground(const std::string& sprite);
    void ShowCancelBackground(const std::string& sprite);
    void PlaceLabel(const engine::Vector3& at);
    void PlaceCancel(const engine::Vector3& at);
    void ShowHighlight(bool on);
    void SetColliderEnabled(const engine::Handle<engine::Collider>& collider, bool enabled);

    engine::Handle<engine::Sprite> m_backgroundSprite;
    engine::Handle<engine::Sprite> m_cancelBackgroundSprite;
    engine::Handle<engine::Sprite> m_cancelIconSprite;
    engine::Handle<engine::SlicedSprite> m_fillSprite;
    bool m_useActiveHighlight = false;
    engine::Handle<engine::GameObject> m_ActiveHighlight;
    engine::Handle<TextSetter> m_textSetter;
    engine::Handle<engine::Transform> m_textSetterBumpNode;
    engine::Handle<engine::Transform> m_cancelTextSetterBumpNode;
    std::string m_defaultNamedText;
    bool m_setDefaultNamedText = false;
    std::string m_spriteStandard;
    std::string m_spriteDown;
    std::string m_spriteDisabled;
    engine::Vector3 m_textDownOffset;
    engine::Vector3 m_textDownOffsetDisabled;
    engine::Color m_textColorStandard{1, 1, 1, 1};
    engine::Color m_textColorDown{1, 1, 1, 1};
    engine::Color m_textColorDisabled{1, 1, 1, 1};
    engine::Vector2 m_size;
    engine::Vector2 m_fillSizePaddingTotal;
    engine::Handle<engine::GameObject> m_hoverHierarchy;
    engine::Handle<engine::GameObject> m_lockedHover;
    engine::Color m_fillTintStart{1, 1, 1, 1};
    engine::Color m_fillTintEnd{1, 1, 1, 1};
    engine::AnimationCurve m_fillTintRamp;
    bool m_cancellable = false;
    engine::Handle<engine::Collider> m_mainCollider;
    engine::Handle<engine::Collider> m_cancelCollider;
    engine::Handle<engine::GameObject> m_cancelHover;
    std::string m_cancelSpriteStandard;
    std::string m_cancelSpriteDown;
    std::string m_cancelSpriteDisabled;
    bool m_isChargeUp = false;
    std::vector<engine::Handle<engine::Sprite>> m_additionalTintSprites;
    engine::Handle<IProgressBar> m_chargeUpBar;
    engine::Vector2 m_manualFillSpriteMaxSize;
    bool m_useManualFillSpriteSize = false;

    State m_currentState = State::NotSet;
    bool m_isHovered = false;
    engine::Handle<engine::GameObject> m_currentHover;
    bool m_fillSpriteEnabled = false;
    bool m_isDisplayingEnabled = false;
    // The selectable's interaction flag as last set, whether or not the object is active.
    bool m_interactionFlag = false;
    bool m_pressedDown = false;  // a press is showing its pressed look
    LanguageChangeFollower m_defaultTextFollower;
};
