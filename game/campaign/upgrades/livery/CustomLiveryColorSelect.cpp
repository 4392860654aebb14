/*
 * Keeps the painting colour, the picker and the recent swatches in step. A report from the picker
 * goes to the canvas state, marks the colour as changed and hides the swatches; a clicked swatch
 * drives the picker with its own colour and then brings the swatches back. SaveCurrentColour later
 * pushes a changed colour into the front slot, unless some swatch holds it already. Separately,
 * the colours of an image can be ranked by use to fill the slots, and the screen's shape decides
 * how many of them show.
 */
#include "game/campaign/upgrades/livery/CustomLiveryColorSelect.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorPicker.h"
#include "game/campaign/upgrades/livery/CustomLiveryRecentColour.h"

VX_REGISTER_COMPONENT(CustomLiveryColorSelect);

// The order here is the order in which unused defaults are offered. No two share a VagueColor key
// (yellow gives (8, 7, 0)), so a ranking holds at least these eight entries.
const engine::Color CustomLiveryColorSelect::c_defaultColors[8] = {
    {1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 235 / 255.0f, 4 / 255.0f, 1},
    {0, 0, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};

// Rounds each channel to the nearest eighth: 0.51 gives 4.08 and so 4, while 0.999 gives 7.992 and
// so 8, the same key as a full channel.
CustomLiveryColorSelect::VagueColor::VagueColor(const engine::Color& c)
    : m_r(engine::Mathf::RoundToIntHalfEven(c.r * 8.0)),
      m_g(engine::Mathf::RoundToIntHalfEven(c.g * 8.0)),
      m_b(engine::Mathf::RoundToIntHalfEven(c.b * 8.0)) {}

void CustomLiveryColorSelect::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_canvasState", m_canvasState);
    engine::Field(v, "m_recentColours", m_recentColours);
    engine::Field(v, "m_colorPicker", m_colorPicker);
}

void CustomLiveryColorSelect::Awake() {
    // The callback captures this, so the subscription must not outlive the component; OnDestroy
    // gives it back.
    if (CustomLiveryColorPicker* picker = m_colorPicker.Get())
        m_pickerSubscription = picker->OnColorChange.Subscribe([this](engine::Color c) { OnColorChange(c); });
    const int32_t count = static_cast<int32_t>(m_recentColours.size());
    for (int32_t i = 0; i < count; ++i) {
        CustomLiveryRecentColour* swatch = m_recentColours[i].Get();
        if (!swatch) continue;
        // Setup also paints the swatch white, so image colours have to be set after Awake or they
        // are lost.
        swatch->Setup(i, i == 0);
        swatch->OnClickCallback = [this](int32_t index) { HandleRecentColor(index); };
        if (Aspect() < c_allSwatchesFromAspect && i >= count - 4) swatch->SetActive(false);
    }
}

void CustomLiveryColorSelect::OnDestroy() {
    if (CustomLiveryColorPicker* picker = m_colorPicker.Get()) picker->OnColorChange.Unsubscribe(m_pickerSubscription);
}

float CustomLiveryColorSelect::Aspect() {
    const int height = engine::Screen::GetHeight();
    // Without a usable height the ratio counts as 16:9, which avoids a division by zero and shows
    // the full row.
    return height > 0 ? static_cast<float>(engine::Screen::GetWidth()) / height : 16.0f / 9.0f;
}

void CustomLiveryColorSelect::Update() { FollowAspectRatio(Aspect()); }

void CustomLiveryColorSelect::FollowAspectRatio(float aspect) {
    // The remembered ratio starts at 0, so the first real ratio passes this test and sets the
    // visibility, replacing what Awake chose.
    if (std::fabs(aspect - m_lastAspectRatio) <= 0.01f) return;
    m_lastAspectRatio = aspect;
    UpdateRecentColorsVisibility();
}

void CustomLiveryColorSelect::UpdateRecentColorsVisibility() {
    const int32_t count = static_cast<int32_t>(m_recentColours.size());
    // With eight swatches a narrow screen keeps slots 0 to 3; with four or fewer it keeps none.
    for (int32_t i = 0; i < count; ++i)
        if (CustomLiveryRecentColour* swatch = m_recentColours[i].Get())
            swatch->SetActive(m_lastAspectRatio >= c_allSwatchesFromAspect || i < count - 4);
}

// Runs for each of the picker's reports, including those caused by FromColor, so code that wants
// the swatches visible afterwards must show them again itself.
void CustomLiveryColorSelect::OnColorChange(const engine::Color& c) {
    m_hasChanged = true;
    if (CustomLiveryCanvasState* canvas = m_canvasState.Get()) canvas->SelectColor(c);
    for (const engine::Handle<CustomLiveryRecentColour>& swatch : m_recentColours)
        if (CustomLiveryRecentColour* s = swatch.Get()) s->SetActive(false);
}

void CustomLiveryColorSelect::HandleRecentColor(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(m_recentColours.size())) return;
    CustomLiveryRecentColour* swatch = m_recentColours[index].Get();
    if (!swatch) return;
    // Handed to the canvas directly as well, so a click still selects the colour when there is no
    // picker.
    const engine::Color colour = swatch->GetColour();
    if (CustomLiveryCanvasState* canvas = m_canvasState.Get()) canvas->SelectColor(colour);
    if (CustomLiveryColorPicker* picker = m_colorPicker.Get()) picker->FromColor(colour);
    // Has to come last: FromColor has just reported through OnColorChange, which hid the swatches.
    UpdateRecentColorsVisibility();
}

void CustomLiveryColorSelect::SelectColor(const engine::Color& c) {
    if (CustomLiveryColorPicker* picker = m_colorPicker.Get()) picker->FromColor(c);
}

void CustomLiveryColorSelect::SaveCurrentColour() {
    if (!m_hasChanged) return;
    // Cleared before the checks below, so a colour that turns out to be present already is not
    // looked at again until the picker next reports.
    m_hasChanged = false;
    CustomLiveryColorPicker* picker = m_colorPicker.Get();
    if (!picker || m_recentColours.empty()) return;
    const engine::Color colour = picker->GetColor();
    for (const engine::Handle<CustomLiveryRecentColour>& swatch : m_recentColours) {
        const CustomLiveryRecentColour* s = swatch.Get();
        if (!s) continue;
        const engine::Color d = s->GetColour() - colour;
        // A squared distance, so colours less than 0.00001 apart count as equal. A match in any
        // slot leaves the order untouched.
        if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f) return;
    }
    // Goes from the back so that each slot takes its neighbour's colour before that neighbour is
    // overwritten. Stopping at 1 keeps the unsigned index from wrapping, and the empty list was
    // turned away above.
    for (size_t i = m_recentColours.size() - 1; i >= 1; --i) {
        CustomLiveryRecentColour* s = m_recentColours[i].Get();
        const CustomLiveryRecentColour* before = m_recentColours[i - 1].Get();
        if (!s) continue;
        if (before) s->SetData(before->GetColour());
        s->SetActive(false);
    }
    if (CustomLiveryRecentColour* front = m_recentColours.front().Get()) {
        front->SetActive(true);
        front->SetData(colour);
    }
}

std::vector<engine::Color> CustomLiveryColorSelect::RankedColours(const custom_livery::Pixels& pixels) {
    std::vector<ColorPair> pairs;
    std::unordered_map<VagueColor, size_t, VagueColor::Hash> lookup;
    for (const engine::Color& c : c_defaultColors) {
        lookup.emplace(VagueColor(c), pairs.size());
        pairs.push_back({c, 0});
    }
    for (const engine::Color& pixel : pixels) {
        // Only fully transparent pixels are left out; a faint one counts as much as a solid one.
        if (pixel.a == 0.0f) continue;
        // The index stored is that of the entry about to be appended. When the key is known,
        // emplace leaves the old index alone, so the first colour seen under a key represents all
        // its near matches.
        const auto [it, added] = lookup.emplace(VagueColor(pixel), pairs.size());
        if (added)
            pairs.push_back({pixel, 1});
        else
            ++pairs[it->second].m_count;
    }
    // Stability matters for ties: unused defaults all have count 0 and must keep their listed
    // order.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const ColorPair& a, const ColorPair& b) { return a.m_count > b.m_count; });
    std::vector<engine::Color> colours;
    colours.reserve(pairs.size());
    for (const ColorPair& pair : pairs) colours.push_back(pair.m_colour);
    return colours;
}

void CustomLiveryColorSelect::InitialiseFromColors(const custom_livery::Pixels& pixels) {
    const std::vector<engine::Color> colours = RankedColours(pixels);
    // Stops at the shorter of the two lists, so swatches beyond the ranking keep their colour.
    for (size_t i = 0; i < m_recentColours.size() && i < colours.size(); ++i)
        if (CustomLiveryRecentColour* swatch = m_recentColours[i].Get()) swatch->SetData(colours[i]);
}
