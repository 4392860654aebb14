// An HSV colour picker of three sliders (hue, saturation, value), with a swatch of the colour and
// two bars tinted to show where saturation and value lead. Every slider change reports the colour,
// always opaque: setting a colour moves the three sliders one after the other, so it reports three
// times, the last with the whole colour.
#pragma once

#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Renderer;
class Sprite;
}  // namespace engine
class SliderBar;

class CustomLiveryColorPicker : public engine::Component {
public:
    static constexpr const char* c_tintProperty = "_Tint";

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void FromColor(const engine::Color& inColor);
    const engine::Color& GetColor() const { return m_color; }
    // Hue, saturation and value as the sliders hold them.
    float GetHue() const;
    float GetSaturation() const;
    float GetValue() const;
    // What a player's slider moves do (also a picker without sliders).
    void SetHue(float h) { Set(0, h); }
    void SetSaturation(float s) { Set(1, s); }
    void SetValue(float v) { Set(2, v); }

    engine::Event<engine::Color> OnColorChange;

    engine::Handle<SliderBar> m_hueSlider;
    engine::Handle<SliderBar> m_satSlider;
    engine::Handle<SliderBar> m_valSlider;
    engine::Handle<engine::Sprite> m_tintSprite;
    engine::Handle<engine::Renderer> m_saturationRenderer;
    engine::Handle<engine::Renderer> m_valueRenderer;

private:
    void OnSliderUpdated();
    void ShowTints();
    void Set(int axis, float value);
    SliderBar* Slider(int axis) const;

    engine::Material* m_satuationTintMaterial = nullptr;
    engine::Material* m_valueTintMaterial = nullptr;
    engine::Color m_color = engine::Color::White;
    // The sliders' values when the picker has none in its scene.
    float m_hsv[3] = {0.0f, 0.0f, 1.0f};
    std::vector<std::pair<engine::Handle<SliderBar>, engine::SubscriptionId>> m_subscriptions;
};
