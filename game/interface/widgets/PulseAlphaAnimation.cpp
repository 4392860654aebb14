/*
 * Captures the targets' colours when enabled, then each frame turns a running counter into an
 * alpha and writes the captured colours back with it. The optimised form skips this: waking
 * subscribes to sprite changes, enabling hands over the material, and the first update switches
 * the component off, while the subscriptions live on until it is destroyed. The target, colour and
 * subscription lists are matched by index.
 */
#include "game/interface/widgets/PulseAlphaAnimation.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

VX_REGISTER_COMPONENT(PulseAlphaAnimation);

namespace {
// In seconds. Near this value a float moves in steps of about 0.001; a counter that grew without
// limit would in the end no longer register a frame's time.
constexpr float c_counterWrap = 9999.0f;
}

void PulseAlphaAnimation::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sprites", m_sprites);
    engine::Field(v, "m_textMeshes", m_textMeshes);
    engine::Field(v, "m_flashRate", m_flashRate);
    engine::Field(v, "m_useUnscaledTime", m_useUnscaledTime);
    engine::Field(v, "m_sineStartTime", m_sineStartTime);
    engine::Field(v, "m_alphaPulseRange", m_alphaPulseRange);
    engine::Field(v, "m_doOptimised", m_doOptimised);
    engine::Field(v, "m_optimisedMaterial", m_optimisedMaterial);
}

// Call before the component wakes: subscriptions are taken on waking and colours on enabling, both
// by index into these lists.
void PulseAlphaAnimation::SetTargets(const std::vector<engine::Sprite*>& sprites,
                                     const std::vector<MultiFontTextMesh*>& textMeshes) {
    m_sprites.assign(sprites.begin(), sprites.end());
    m_textMeshes.assign(textMeshes.begin(), textMeshes.end());
}

void PulseAlphaAnimation::Awake() {
    if (!m_doOptimised) return;
    // The callback holds a handle, not a bare pointer, and does nothing once the pulse is gone.
    engine::Handle<PulseAlphaAnimation> self(this);
    for (const engine::Handle<engine::Sprite>& target : m_sprites) {
        engine::SubscriptionId id = 0;
        if (engine::Sprite* sprite = target.Get())
            id = sprite->OnSpriteChanged.Subscribe([self] {
                if (PulseAlphaAnimation* pulse = self.Get()) {
                    pulse->m_hasSet = false;
                    pulse->Init();
                }
            });
        // A missing sprite still gets an entry, 0, so that OnDestroy pairs index i with the right
        // sprite.
        m_spriteSubscriptions.push_back(id);
    }
}

void PulseAlphaAnimation::OnDestroy() {
    for (size_t i = 0; i < m_spriteSubscriptions.size() && i < m_sprites.size(); ++i)
        if (engine::Sprite* sprite = m_sprites[i].Get()) sprite->OnSpriteChanged.Unsubscribe(m_spriteSubscriptions[i]);
    m_spriteSubscriptions.clear();
}

void PulseAlphaAnimation::Init() {
    // OnEnable and Update both come here; the flag makes the second call a no-op until a sprite
    // change clears it.
    if (m_hasSet) return;
    for (const engine::Handle<engine::Sprite>& target : m_sprites) {
        engine::Sprite* sprite = target.Get();
        if (!sprite) continue;
        // The override keeps the sprite drawing with the material through its own rebuilds.
        sprite->SetMaterialOverride(m_optimisedMaterial);
        if (auto* renderer = sprite->GetGameObject().GetComponent<engine::Renderer>())
            renderer->SetSharedMaterial(m_optimisedMaterial);
    }
    m_hasSet = true;
}

float PulseAlphaAnimation::AlphaAt(float counter) const {
    // The sine swings the alpha by half the range around 0.5: a range of 0.75 gives 0.125 to
    // 0.875, and one above 1 would leave 0..1. The flash rate is in radians per second, so 4 makes
    // a cycle of about 1.57 s.
    return m_alphaPulseRange * std::sin(counter * m_flashRate) * 0.5f + 0.5f;
}

void PulseAlphaAnimation::OnEnable() {
    if (m_doOptimised) {
        Init();
        return;
    }
    m_alphaMod = 0.0f;
    m_counter = m_sineStartTime;
    m_spriteColors.clear();
    for (const engine::Handle<engine::Sprite>& target : m_sprites) {
        const engine::Sprite* sprite = target.Get();
        // White only holds the place of a missing target, keeping the indices aligned.
        m_spriteColors.push_back(sprite ? sprite->GetColor() : engine::Color::White);
    }
    m_textMeshColors.clear();
    for (const engine::Handle<MultiFontTextMesh>& target : m_textMeshes) {
        const MultiFontTextMesh* text = target.Get();
        m_textMeshColors.push_back(text ? text->GetData().color : engine::Color::White);
    }
}

void PulseAlphaAnimation::Update() {
    if (m_doOptimised) {
        Init();
        SetEnabled(false);
        return;
    }
    // Taken before the counter advances, so the first frame shows the alpha of the start time.
    m_alphaMod = AlphaAt(m_counter);
    m_counter += static_cast<float>(m_useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
    // An alpha of 0.553 rounds to 141; the targets are left alone until the result is another
    // whole number.
    const int rounded = engine::Mathf::RoundToIntHalfEven(static_cast<double>(m_alphaMod) * 255.0);
    if (rounded != m_lastAlphaModRounded) {
        ApplyAlpha();
        m_lastAlphaModRounded = rounded;
    }
    if (m_counter > c_counterWrap) m_counter -= c_counterWrap;
}

void PulseAlphaAnimation::OnDisable() {
    // The optimised form switches itself off through Update and must leave the sprites' alpha as
    // it is.
    if (m_doOptimised) return;
    m_counter = m_sineStartTime;
    m_alphaMod = AlphaAt(m_sineStartTime);
    ApplyAlpha();
}

void PulseAlphaAnimation::ApplyAlpha() {
    for (size_t i = 0; i < m_sprites.size() && i < m_spriteColors.size(); ++i)
        if (engine::Sprite* sprite = m_sprites[i].Get()) {
            // Red, green and blue come from the capture, so a colour set on a target during the
            // pulse is lost at the next write.
            engine::Color c = m_spriteColors[i];
            c.a = m_alphaMod;
            sprite->SetColor(c);
        }
    for (size_t i = 0; i < m_textMeshes.size() && i < m_textMeshColors.size(); ++i)
        if (MultiFontTextMesh* text = m_textMeshes[i].Get()) {
            engine::Color c = m_textMeshColors[i];
            c.a = m_alphaMod;
            text->SetColor(c);
        }
}
