// Pulses the alpha of a set of sprites and text meshes on a sine, for elements that ask to be
// noticed. The alpha replaces the targets' own and is written only when it moves by a whole
// 1/255 step; a disabled pulse rests at its starting alpha. In the optimised form the given
// material pulses instead: the component hands it to the sprites and switches itself off.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine
class MultiFontTextMesh;

class PulseAlphaAnimation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Applies the optimised material once.
    void Init();

    // Scene values, for code-built elements and tests.
    void SetTargets(const std::vector<engine::Sprite*>& sprites, const std::vector<MultiFontTextMesh*>& textMeshes);
    void SetUseUnscaledTime(bool unscaled) { m_useUnscaledTime = unscaled; }
    void SetOptimised(engine::Material* material) {
        m_doOptimised = true;
        m_optimisedMaterial = material;
    }
    float GetAlphaMod() const { return m_alphaMod; }

private:
    float AlphaAt(float counter) const;
    void ApplyAlpha();

    std::vector<engine::Handle<engine::Sprite>> m_sprites;
    std::vector<engine::Handle<MultiFontTextMesh>> m_textMeshes;
    float m_flashRate = 4.0f;
    bool m_useUnscaledTime = false;
    float m_sineStartTime = 0.75f;
    float m_alphaPulseRange = 0.75f;
    bool m_doOptimised = false;
    engine::Material* m_optimisedMaterial = nullptr;
    std::vector<engine::Color> m_spriteColors;
    std::vector<engine::Color> m_textMeshColors;
    float m_alphaMod = 0.0f;
    int m_lastAlphaModRounded = -1;
    float m_counter = 0.0f;
    bool m_hasSet = false;

    std::vector<engine::SubscriptionId> m_spriteSubscriptions;  // parallel to m_sprites
};
