/*
 * Paints hits into an RGBA pixel buffer kept in memory and uploads that buffer to a texture bound
 * on shared materials. Awake sizes the buffer, creates the texture and binds it; the hit, scatter
 * and undo calls only queue marks through Add. LateUpdate then stamps the queue in order and
 * uploads once. After Awake only the red bytes change, and GetValue reads them from the buffer,
 * not from the texture. Brushes, places and strengths draw on one seeded generator, so an extra
 * draw changes the look of later marks.
 */
#include "game/combat/damage/DamageableMeshSharedMask.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/frame/display/SharedMaterialHolder.h"

VX_REGISTER_COMPONENT(DamageableMeshSharedMask);

namespace {

constexpr int32_t c_maxTextureSide = 4096;
constexpr float c_undoSize = 2.5f;
constexpr int c_undoMarks = 4;

int32_t Side(float authored) {
    if (!std::isfinite(authored)) return 1;
    return std::clamp(static_cast<int32_t>(std::lround(authored)), 1, c_maxTextureSide);
}

// A brush's coverage at (s, t) in 0..1 over its square: its alpha, nearest texel; without a
// readable brush a soft round spot.
float Coverage(const engine::Texture* brush, float s, float t) {
    if (brush && brush->HasPixels() && brush->GetWidth() > 0 && brush->GetHeight() > 0) {
        // At s = 1 the product is one past the last texel: a 64-wide brush gives 64, clamped to
        // 63.
        const int32_t x =
            std::clamp(static_cast<int32_t>(s * static_cast<float>(brush->GetWidth())), 0, brush->GetWidth() - 1);
        const int32_t y =
            std::clamp(static_cast<int32_t>(t * static_cast<float>(brush->GetHeight())), 0, brush->GetHeight() - 1);
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(brush->GetWidth()) + static_cast<size_t>(x)) * 4;
        return static_cast<float>(brush->GetPixels()[at + 3]) / 255.0f;
    }
    // Moves the square to -1..1 around its centre, so strength falls linearly to 0 at the rim: s =
    // 0.75, t = 0.5 gives 0.5, and the corners clamp to 0.
    const float dx = s * 2.0f - 1.0f;
    const float dy = t * 2.0f - 1.0f;
    return std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
}

}  // namespace

// The header only forward-declares engine::Texture, and destroying the unique_ptr member needs the
// complete type, so these are defined here.
DamageableMeshSharedMask::DamageableMeshSharedMask() = default;
DamageableMeshSharedMask::~DamageableMeshSharedMask() = default;

void DamageableMeshSharedMask::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_textureSize", m_textureSize);
    engine::Field(v, "m_damageAlphaMin", m_damageAlphaMin);
    engine::Field(v, "m_damageAlphaMax", m_damageAlphaMax);
    engine::Field(v, "m_sharedMaterialHolder", m_sharedMaterialHolder);
    engine::Field(v, "m_materialsToSetUp", m_materialsToSetUp);
    engine::Field(v, "m_shaderPropertyNamePerMaterial", m_shaderPropertyNamePerMaterial);
    engine::Field(v, "m_worldToUVScale", m_worldToUVScale);
    engine::Field(v, "m_damageBrushes", m_damageBrushes);
}

void DamageableMeshSharedMask::Awake() {
    // Authored sizes outside the sane range are brought into it rather than allocating wildly.
    m_width = Side(m_textureSize.x);
    m_height = Side(m_textureSize.y);
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    for (size_t i = 3; i < m_pixels.size(); i += 4) m_pixels[i] = 255;  // opaque black: clean
    m_texture = std::make_unique<engine::Texture>();
    // Stamp wraps marks round the edges, so sampling must wrap too or a mark across an edge would
    // look cut off.
    m_texture->SetWrapMode(engine::TextureWrapMode::Repeat);
    m_texture->SetPixels(m_width, m_height, m_pixels);

    SharedMaterialHolder* holder = m_sharedMaterialHolder.Get();
    // The material and property lists pair up by index. A bad pair is logged and skipped, so the
    // remaining materials still get the mask; this object stays the texture's owner.
    for (size_t i = 0; i < m_materialsToSetUp.size(); ++i) {
        engine::Material* shared = holder ? holder->GetFor(m_materialsToSetUp[i]) : nullptr;
        if (!shared || i >= m_shaderPropertyNamePerMaterial.size() || m_shaderPropertyNamePerMaterial[i].empty()) {
            engine::Log::Error("Damage mask on " + GetGameObject().GetName() + ": material " + std::to_string(i) +
                               " has no shared copy or no property to take the mask");
            continue;
        }
        shared->SetTexture(m_shaderPropertyNamePerMaterial[i], m_texture.get());
    }
}

void DamageableMeshSharedMask::LateUpdate() { ApplyQueued(); }

// Null is a valid answer: Coverage then draws its round spot. An empty list also uses up no random
// draw.
const engine::Texture* DamageableMeshSharedMask::RandomBrush() {
    if (m_damageBrushes.empty()) return nullptr;
    return m_damageBrushes[static_cast<size_t>(m_random.NextInt(static_cast<int32_t>(m_damageBrushes.size())))];
}

float DamageableMeshSharedMask::RandomRange(float min, float max) { return min + (max - min) * m_random.NextFloat(); }

// The product is the mark's full width, not its half: at scale 0.01 a hitRadius of 5 gives 0.05,
// or 5 texels of a 100-texel side.
void DamageableMeshSharedMask::DamageFromRaycastHit(const engine::Vector2& texCoord, float hitRadius) {
    Add({texCoord, RandomBrush(), m_worldToUVScale * hitRadius, false});
}

void DamageableMeshSharedMask::DamageFromUVSphere(const engine::Vector2& uvCtr, float hitRadius, float areaRadius,
                                                  int numHits) {
    for (int i = 0; i < numHits; ++i) {
        // A point of the unit disc: its area evenly, by the square root of the radius drawn.
        const float angle = RandomRange(0.0f, 6.2831853f);
        // A draw of 0.25 gives a reach of 0.5, matching the quarter of the disc's area that lies
        // within half its radius. Without the root, marks would crowd the centre.
        const float reach = std::sqrt(m_random.NextFloat());
        // The sum may leave 0..1 near an edge; Stamp brings it back in.
        const engine::Vector2 offset =
            engine::Vector2{std::cos(angle), std::sin(angle)} * (reach * m_worldToUVScale * areaRadius);
        Add({uvCtr + offset, RandomBrush(), m_worldToUVScale * hitRadius, false});
    }
}

// Each mark spans 2.5 times the mask, so it wraps over itself and can fade a texel more than once.
// Being queued, it also fades hits queued before it in the same frame, but not those queued after.
void DamageableMeshSharedMask::UndoDamage() {
    for (int i = 0; i < c_undoMarks; ++i)
        Add({{m_random.NextFloat(), m_random.NextFloat()}, RandomBrush(), c_undoSize, true});
}

// Every mark enters the queue here, so Stamp can divide by the size without checking it. The brush
// pointer is not owned and must stay valid until the queue is stamped.
void DamageableMeshSharedMask::Add(const DamageToUpdateWith& splatToAdd) {
    // A mark nowhere (a bad coordinate or size) is dropped rather than smeared over the mask.
    if (!std::isfinite(splatToAdd.m_centrePoint.x) || !std::isfinite(splatToAdd.m_centrePoint.y) ||
        !std::isfinite(splatToAdd.m_size) || !(splatToAdd.m_size > 0.0f))
        return;
    m_nextFrameSplats.push_back(splatToAdd);
}

void DamageableMeshSharedMask::ApplyQueued() {
    // With no texture yet the queue is kept, so marks added before Awake are stamped later; with
    // no marks the upload is skipped.
    if (m_nextFrameSplats.empty() || !m_texture) return;
    for (const DamageToUpdateWith& mark : m_nextFrameSplats) Stamp(mark);
    m_nextFrameSplats.clear();
    m_texture->SetPixels(m_width, m_height, m_pixels);
}

void DamageableMeshSharedMask::Stamp(const DamageToUpdateWith& mark) {
    // A mark blends its strength toward white (a scorch) or, undoing, toward black, by the brush's
    // coverage. The engine's texture rows run top first, as v does, so v picks the row directly.
    const float alpha = mark.m_undoDamage ? RandomRange(0.15f, 0.35f) : RandomRange(m_damageAlphaMin, m_damageAlphaMax);
    const float target = mark.m_undoDamage ? 0.0f : 1.0f;
    // Keeps the fractional part, also below zero: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    const float u = mark.m_centrePoint.x - std::floor(mark.m_centrePoint.x);
    const float v = mark.m_centrePoint.y - std::floor(mark.m_centrePoint.y);
    // The cap bounds the loops below: a mark covers at most four mask widths by four heights,
    // however large its size.
    const float spanX = std::min(mark.m_size, 4.0f) * static_cast<float>(m_width);
    const float spanY = std::min(mark.m_size, 4.0f) * static_cast<float>(m_height);
    // On a 100-texel side, u = 0.25 and size 0.05 give a span of 5 and left = 22.5, so columns 22
    // to 27 are visited.
    const float left = u * static_cast<float>(m_width) - spanX * 0.5f;
    const float top = v * static_cast<float>(m_height) - spanY * 0.5f;
    const int32_t x0 = static_cast<int32_t>(std::floor(left));
    const int32_t y0 = static_cast<int32_t>(std::floor(top));
    const int32_t x1 = static_cast<int32_t>(std::ceil(left + spanX));
    const int32_t y1 = static_cast<int32_t>(std::ceil(top + spanY));
    for (int32_t y = y0; y < y1; ++y) {
        // Samples at the texel's centre, hence the half; rows whose centre falls outside the brush
        // are skipped.
        const float t = (static_cast<float>(y) + 0.5f - top) / spanY;
        if (t < 0.0f || t > 1.0f) continue;
        // The hull's texture repeats, so marks over an edge carry on across it.
        const int32_t row = ((y % m_height) + m_height) % m_height;
        for (int32_t x = x0; x < x1; ++x) {
            const float s = (static_cast<float>(x) + 0.5f - left) / spanX;
            if (s < 0.0f || s > 1.0f) continue;
            const float weight = alpha * Coverage(mark.m_stampTexture, s, t);
            if (weight <= 0.0f) continue;
            // In C++ the remainder keeps the sign of the dividend, so column -1 of 100 gives -1,
            // then 99 after the addition.
            const int32_t column = ((x % m_width) + m_width) % m_width;
            uint8_t& red =
                m_pixels[(static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)) * 4];
            const float now = static_cast<float>(red) / 255.0f;
            // Moves red by a share of its remaining distance, so repeated marks approach the
            // target without passing it: weight 0.5 takes 0 to about 0.5, then to about 0.75.
            // Order therefore matters when scorches and undo marks mix.
            red = static_cast<uint8_t>(std::lround(std::clamp(now + (target - now) * weight, 0.0f, 1.0f) * 255.0f));
        }
    }
}

// Unlike Stamp this does not wrap: a texel outside the mask reads 0, as does every texel before
// Awake, while the sides are still 0.
float DamageableMeshSharedMask::GetValue(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty()) return 0.0f;
    return static_cast<float>(
               m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4]) /
           255.0f;
}
