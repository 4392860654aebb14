/*
 * A selectable brush that also does the painting. Setup turns the tool's description into a stamp
 * of alpha values, and DoPaint reads the texture into float pixels, lets Dab press the stamp along
 * the stroke, and writes the result back. Releasing a press hands the tool to the canvas state,
 * while the active mark is switched separately through SetActiveTool.
 */
#include "game/campaign/upgrades/livery/CustomLiveryTool.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/sprites/Sprite.h"
#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"

VX_REGISTER_COMPONENT(CustomLiveryTool);

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
int32_t RoundHalfEven(double value) { return engine::Mathf::RoundToIntHalfEven(value); }
}  // namespace

void CustomLiveryTool::ToolInfo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_stamp", m_stamp);
    engine::Field(v, "m_spriteName", m_spriteName);
    engine::Field(v, "m_toolSize", m_toolSize);
}

void CustomLiveryTool::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_activeHierarchy", m_activeHierarchy);
    engine::Field(v, "m_sprite", m_sprite);
    engine::Field(v, "m_hoverHierarchy", m_hoverHierarchy);
}

void CustomLiveryTool::Awake() { SetActive(m_activeHierarchy, false); }

CustomLiveryTool::Stamp CustomLiveryTool::StampOf(const engine::Texture* texture) {
    Stamp stamp;
    // No texture gives the default stamp; Setup avoids this case by building a solid square
    // instead.
    if (!texture) return stamp;
    const custom_livery::Pixels pixels = custom_livery::ReadPixels(*texture);
    stamp.m_width = texture->GetWidth();
    stamp.m_height = texture->GetHeight();
    stamp.m_alpha.reserve(pixels.size());
    // Only alpha is kept, because the painting colour replaces the stamp's own. The rows run from
    // the bottom up, as ReadPixels delivers them, and Dab relies on that.
    for (const engine::Color& c : pixels) stamp.m_alpha.push_back(c.a);
    return stamp;
}

void CustomLiveryTool::Setup(CustomLiveryCanvasState* state, const ToolInfo& toolInfo) {
    m_canvasState = state;
    m_texture = toolInfo.m_stamp;
    // A brush without a stamp picture dabs a solid square of its size.
    m_stampPixels = toolInfo.m_stamp ? StampOf(toolInfo.m_stamp)
                                     : Stamp{std::max(1, toolInfo.m_toolSize), std::max(1, toolInfo.m_toolSize),
                                             std::vector<float>(static_cast<size_t>(std::max(1, toolInfo.m_toolSize) *
                                                                                    std::max(1, toolInfo.m_toolSize)),
                                                                1.0f)};
    if (engine::Sprite* sprite = m_sprite.Get()) sprite->SetSprite(toolInfo.m_spriteName);
    // Taken from the stamp actually used, so it can differ from m_toolSize when the picture has
    // other dimensions.
    m_textureSize = {static_cast<float>(m_stampPixels.m_width), static_cast<float>(m_stampPixels.m_height)};
    m_toolSize = toolInfo.m_toolSize;
    m_toolOffset = static_cast<float>(m_toolSize % 2);
}

// Works on plain arrays without any component state. The return value is the number of stamp
// positions, not of pixels changed, and is 0 when the array does not fit the size.
int32_t CustomLiveryTool::Dab(custom_livery::Pixels& pixels, int32_t width, int32_t height, const Stamp& stamp,
                              int32_t toolSize, engine::Vector2 fromUv, engine::Vector2 toUv, const engine::Color& c) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return 0;
    const float offset = static_cast<float>(toolSize % 2);
    const engine::Vector2 from{fromUv.x * width, fromUv.y * height};
    const engine::Vector2 to{toUv.x * width, toUv.y * height};
    // Measured in pixels, since the texture coordinates were scaled by width and height first.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    // At most half a brush apart, and always both ends.
    const int32_t n = static_cast<int32_t>(std::floor(length / std::max(toolSize * 0.5f, 1.0f))) + 2;
    // A stroke of 10 pixels with size 4 gives floor(10 / 2) + 2 = 7 positions, about 1.67 pixels
    // apart. A click without movement gives 2 at the same spot, so n - 1 is never zero in the
    // division below.
    for (int32_t k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        // For an odd brush x stays within 1 to width and y within 0 to height - 1; for an even one
        // both may reach either edge. The offset is at most 1 and the image at least 1 wide and
        // high, so the limits cannot cross.
        const float x = std::clamp(from.x + (to.x - from.x) * t, offset, static_cast<float>(width));
        const float y = std::clamp(from.y + (to.y - from.y) * t, 0.0f, height - offset);
        // Finds the stamp's lower left pixel from its centre: at x = 10.2 a stamp 3 wide starts at
        // 8.7, so 9, and covers 9 to 11; one 4 wide starts at 8 and covers 8 to 11.
        const int32_t left = RoundHalfEven(x - stamp.m_width / 2.0);
        const int32_t bottom = RoundHalfEven(y - stamp.m_height / 2.0);
        for (int32_t j = 0; j < stamp.m_height; ++j)
            for (int32_t i = 0; i < stamp.m_width; ++i) {
                // The stamp acts as a yes or no mask: an alpha of 0.5 or less rounds to 0 and is
                // skipped, anything above paints in full. Nothing is blended, so overlapping
                // positions do not darken the stroke.
                if (RoundHalfEven(stamp.m_alpha[static_cast<size_t>(j) * stamp.m_width + i]) <= 0) continue;
                const int32_t px = left + i, py = bottom + j;
                // Near an edge part of the stamp falls outside; without this test it would wrap
                // into a neighbouring row or leave the array.
                if (px < 0 || py < 0 || px >= width || py >= height) continue;
                pixels[static_cast<size_t>(py) * width + px] = c;
            }
    }
    return n;
}

void CustomLiveryTool::DoPaint(engine::Texture& texture, engine::Vector2 fromUv, engine::Vector2 toUv,
                               const engine::Color& c) {
    // The whole texture is converted for each call, so the cost grows with the image and not just
    // with the stroke.
    custom_livery::Pixels pixels = custom_livery::ReadPixels(texture);
    Dab(pixels, texture.GetWidth(), texture.GetHeight(), m_stampPixels, m_toolSize, fromUv, toUv, c);
    custom_livery::WritePixels(texture, pixels);
}

void CustomLiveryTool::SetActiveTool(bool active) { SetActive(m_activeHierarchy, active); }

// Hides the mark but keeps m_isHovered, which PressUp reads to restore it.
void CustomLiveryTool::PressDown() { SetActive(m_hoverHierarchy, false); }

void CustomLiveryTool::PressUp() {
    // Selection happens on release, even if the pointer has left the tool by then.
    if (CustomLiveryCanvasState* state = m_canvasState.Get()) state->SelectTool(this);
    if (m_isHovered) SetActive(m_hoverHierarchy, true);
}

void CustomLiveryTool::HoverOver() {
    SetActive(m_hoverHierarchy, true);
    m_isHovered = true;
}

void CustomLiveryTool::HoverOff() {
    SetActive(m_hoverHierarchy, false);
    m_isHovered = false;
}
