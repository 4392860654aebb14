// A horizontal slider holding a value from 0 to 1 (volumes, sensitivities, colour pickers): a bar
// with a standard, down, disabled and optional hover face, a fill scaled by the value and a thumb
// placed along the bar. The finger sets the value from where it is on the bar (the ends are
// reached slightly inside the bar's edges) and keeps moving it after sliding off the bar until it
// lifts. Pressed with the controller, it puts its controller filter on the stack until the confirm
// or back button lets it go; the left stick then moves the value.
//
// While its interaction flag is off a slider takes no touch and does not move.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class Component;
class GameObject;
class Sprite;
}  // namespace engine
class UIInteractionFilter;

class SliderBar : public UISelectable {
public:
    using UISelectable::HoverOver;
    using UISelectable::PressDown;
    using UISelectable::PressUp;
    using UISelectable::Release;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int32_t GetTouchPriority() const override { return 100; }
    void ProcessInput() override {}
    bool OnTouch(const engine::Touch& touch) override;
    void PressDown(const InteractionData& data) override;
    void PressDown() override;
    void PressUp() override;
    void Release() override;
    void Drag(const InteractionData& data) override { OffDrag(data); }
    void OffDrag(const InteractionData& data) override;
    void HoverOver() override;
    void HoverOff() override;
    void OnInteractionEnabledChange(bool enabled) override;

    // Clamped to 0..1; OnValueChanged fires on every call, changed or not.
    void SetValue(float value);
    float GetValue() const { return m_value; }
    void Move(float amt) { SetValue(m_value + m_thumbMoveAmount * amt); }
    float GetThumbMoveAmount() const { return m_thumbMoveAmount; }
    std::vector<engine::Component*> UpdateSize();
    bool IsPressed() const { return m_isOnPressedDown; }
    bool IsInteractionDown() const { return m_isInteractionDown; }
    float GetThumbPosMin() const { return m_thumbPosMin; }
    float GetThumbPosMax() const { return m_thumbPosMax; }

    engine::Event<> OnValueChanged;

    // Scene values, for code-built screens and tests.
    void SetUp(engine::Sprite* face, engine::Vector2 size, engine::GameObject* fill, engine::GameObject* thumb,
               UIInteractionFilter* controllerFilter);
    void SetFaces(std::string standard, std::string down, std::string disabled, std::string hover = {});
    void SetAudio(std::string start, std::string end) {
        m_startAudio = std::move(start);
        m_endAudio = std::move(end);
        m_doAudio = true;
    }

private:
    void SetValueFromWorld(const engine::Vector3& world);
    void ShowFace(const std::string& sprite);
    void HideHoverFrame();
    void TakeControllerFilterOff();

    engine::Handle<engine::Sprite> m_backgroundSprite;
    bool m_useHoverSprite = false;
    std::string m_spriteStandard;
    std::string m_spriteDown;
    std::string m_spriteDisabled;
    std::string m_spriteHoverOptional;
    engine::Vector2 m_size;
    engine::Vector2 m_hoverSizePaddingTotal;
    engine::Handle<engine::GameObject> m_hoverHierarchy;
    engine::Handle<engine::GameObject> m_thumbScale;
    engine::Handle<UIInteractionFilter> m_interactionFilterController;
    float m_thumbMoveAmount = 0.1f;
    engine::Handle<engine::GameObject> m_thumbPosition;
    float m_thumbPosMin = -128.0f;
    float m_thumbPosMax = 128.0f;
    std::string m_startAudio;
    std::string m_endAudio;
    bool m_doAudio = false;
    bool m_shouldApplyChangesOnValidate = false;

    float m_value = 0.0f;
    bool m_isInteractionDown = false;
    bool m_isOnPressedDown = false;
};
