/*
 * Keeps one colour in step with three sliders for hue, saturation and value. The sliders hold the
 * values where they exist, and m_hsv stands in for one that is missing. A moved slider and a
 * colour set from code both lead to OnSliderUpdated, which rebuilds the colour, tints the swatch
 * and the bars and then tells the listeners of OnColorChange.
 */
#include "game/campaign/upgrades/livery/CustomLiveryColorPicker.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/buttons/SliderBar.h"

VX_REGISTER_COMPONENT(CustomLiveryColorPicker);

void CustomLiveryColorPicker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hueSlider", m_hueSlider);
    engine::Field(v, "m_satSlider", m_satSlider);
    engine::Field(v, "m_valSlider", m_valSlider);
    engine::Field(v, "m_tintSprite", m_tintSprite);
    engine::Field(v, "m_saturationRenderer", m_saturationRenderer);
    engine::Field(v, "m_valueRenderer", m_valueRenderer);
}

void CustomLiveryColorPicker::Awake() {
    // Own instances, so that two pickers on one popup tint their bars apart.
    if (engine::Renderer* r = m_saturationRenderer.Get()) m_satuationTintMaterial = r->GetMaterial();
    if (engine::Renderer* r = m_valueRenderer.Get()) m_valueTintMaterial = r->GetMaterial();
    for (const engine::Handle<SliderBar>* slider : {&m_hueSlider, &m_satSlider, &m_valSlider})
        if (SliderBar* s = slider->Get())
            m_subscriptions.emplace_back(*slider, s->OnValueChanged.Subscribe([this] { OnSliderUpdated(); }));
    // Comes after the subscriptions, so that the sliders' change events already reach
    // OnSliderUpdated.
    FromColor(engine::Color::White);
}

void CustomLiveryColorPicker::OnDestroy() {
    for (auto& [slider, id] : m_subscriptions)
        if (SliderBar* s = slider.Get()) s->OnValueChanged.Unsubscribe(id);
    m_subscriptions.clear();
}

SliderBar* CustomLiveryColorPicker::Slider(int axis) const {
    return (axis == 0 ? m_hueSlider : axis == 1 ? m_satSlider : m_valSlider).Get();
}

// Set writes m_hsv only while the slider is missing, so it is not a copy of the slider's value.
float CustomLiveryColorPicker::GetHue() const { return Slider(0) ? Slider(0)->GetValue() : m_hsv[0]; }
float CustomLiveryColorPicker::GetSaturation() const { return Slider(1) ? Slider(1)->GetValue() : m_hsv[1]; }
float CustomLiveryColorPicker::GetValue() const { return Slider(2) ? Slider(2)->GetValue() : m_hsv[2]; }

void CustomLiveryColorPicker::Set(int axis, float value) {
    if (SliderBar* slider = Slider(axis)) return slider->SetValue(value);  // its change event updates
    m_hsv[axis] = std::clamp(value, 0.0f, 1.0f);
    OnSliderUpdated();
}

// Each bar is tinted for its full end: with hue 0 and saturation 0.5 the saturation bar gets pure
// red and the value bar (1, 0.5, 0.5).
void CustomLiveryColorPicker::ShowTints() {
    if (engine::Sprite* swatch = m_tintSprite.Get()) swatch->SetColor(m_color);
    if (m_satuationTintMaterial)
        m_satuationTintMaterial->SetColor(c_tintProperty, engine::Color::HSVToRGB(GetHue(), 1.0f, 1.0f));
    if (m_valueTintMaterial)
        m_valueTintMaterial->SetColor(c_tintProperty, engine::Color::HSVToRGB(GetHue(), GetSaturation(), 1.0f));
}

void CustomLiveryColorPicker::OnSliderUpdated() {
    m_color = engine::Color::HSVToRGB(GetHue(), GetSaturation(), GetValue());
    // HSV carries no alpha, so a colour built from the sliders is made opaque.
    m_color.a = 1.0f;
    ShowTints();
    OnColorChange.Invoke(m_color);
}

// The sliders are set one at a time, so a listener may hear mixed colours on the way, such as the
// new hue with the old saturation and value. The closing ShowTints covers sliders that raised no
// event.
void CustomLiveryColorPicker::FromColor(const engine::Color& inColor) {
    m_color = inColor;
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(inColor, h, s, v);
    Set(0, h);
    Set(1, s);
    Set(2, v);
    ShowTints();
}
