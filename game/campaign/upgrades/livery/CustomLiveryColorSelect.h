// The livery editor's colour side: the picker's colour is the painting colour, and the recent
// swatches start with the colours the image uses most (then eight defaults) and take each mixed
// colour once it is painted with. On screens narrower than 16:10 the last four swatches hide.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/campaign/upgrades/livery/CustomLiveryPixels.h"

class CustomLiveryCanvasState;
class CustomLiveryColorPicker;
class CustomLiveryRecentColour;

class CustomLiveryColorSelect : public engine::Component {
public:
    static constexpr float c_allSwatchesFromAspect = 1.6f;

    // A colour key that tells near colours apart by eighths of each channel; alpha plays no part.
    struct VagueColor {
        int32_t m_r = 0, m_g = 0, m_b = 0;
        explicit VagueColor(const engine::Color& c);
        bool operator==(const VagueColor&) const = default;
        struct Hash {
            size_t operator()(const VagueColor& k) const {
                return static_cast<size_t>(k.m_r + 123 * k.m_g + 5812 * k.m_b);
            }
        };
    };
    struct ColorPair {
        engine::Color m_colour;
        int32_t m_count = 0;
    };
    static const engine::Color c_defaultColors[8];

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The swatches' colours from an image's pixels; which swatches show does not change.
    void InitialiseFromColors(const custom_livery::Pixels& pixels);
    // The colours in swatch order that an image's pixels give (counted, most used first).
    static std::vector<engine::Color> RankedColours(const custom_livery::Pixels& pixels);
    void SaveCurrentColour();
    void HandleRecentColor(int32_t index);
    void UpdateRecentColorsVisibility();
    // The screen's aspect ratio this frame; the swatches follow a change above 0.01.
    void FollowAspectRatio(float aspect);
    void SelectColor(const engine::Color& c);
    const std::vector<engine::Handle<CustomLiveryRecentColour>>& GetRecentColourHandlers() const {
        return m_recentColours;
    }

    engine::Handle<CustomLiveryCanvasState> m_canvasState;
    std::vector<engine::Handle<CustomLiveryRecentColour>> m_recentColours;
    engine::Handle<CustomLiveryColorPicker> m_colorPicker;

private:
    void OnColorChange(const engine::Color& c);
    static float Aspect();

    float m_lastAspectRatio = 0.0f;
    bool m_hasChanged = false;
    engine::SubscriptionId m_pickerSubscription = 0;
};
