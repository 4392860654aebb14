// Colour flashes on a set of renderers. Each active flash is a pulse of one colour (steady at
// frequency 0, quantised to a number of levels, part of it pulsing) or a colour gradient run
// through a curve; endless or timed, optionally fading over its life. Each frame the sum of the
// flashes (unclamped, over the inherited manager's colour when mirroring one) goes into
// "_FlashAddition" through the manager's one property block, written only when it changed.
// Owners keep their flash records to refresh, fade or remove them; a dropped record stays valid
// and may be passed again to restart it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/frame/util/ColorGradient.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class Renderer;
}

class FlashManagerFlashSetting;

class FlashManager : public engine::Component, public UpdateList::ManualUpdateable {
public:
    struct ActiveFlash {
        float m_duration = 0.0f;  // seconds; 0: endless
        float m_flashFrequency = 0.0f;
        float m_fadeEffect = 0.0f;  // share of the intensity taken away over the life
        float m_phaseAmt = 1.0f;    // share of the intensity that pulses
        int32_t m_levels = 255;
        float m_timeRemaining = 0.0f;
        float m_t = 0.0f;  // the pulse's phase, or the gradient's running time
        engine::Color m_maxColor{1, 1, 1, 1};
        bool m_useGradientAndCurve = false;
        engine::AnimationCurve m_curve;
        ColorGradient m_gradient;
        float m_gradientTime = 0.0f;
    };
    using FlashPtr = std::shared_ptr<ActiveFlash>;

    FlashManager();
    ~FlashManager() override;
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    FlashPtr AddOrUpdateFlash(const FlashManagerFlashSetting& setting, FlashPtr flashIn = nullptr);
    FlashPtr AddOrUpdateFlash(float duration, float frequency, float fadeAmt, int32_t levels, float phaseAmt,
                              const engine::Color& col, FlashPtr flashIn = nullptr);
    FlashPtr AddOrUpdateFlash(float gradientLength, const ColorGradient& gradient, const engine::AnimationCurve& curve,
                              float duration, FlashPtr flashIn = nullptr);
    // Makes spare records now, up to `count`, for owners that flash at their first hit: that
    // record then comes from the owner's set-up rather than from the frame of the hit.
    void ReserveSpareRecords(size_t count);
    // At once; nothing for a flash that is not active.
    void RemoveFlash(const FlashPtr& flash);
    // An endless flash becomes one that lasts `duration` and fades by `fadeAmt`; a timed one runs on.
    void FadeExistingFlash(const FlashPtr& flash, float duration, float fadeAmt);
    bool IsActive(const FlashPtr& flash) const;
    size_t GetActiveCount() const { return static_cast<size_t>(m_numFlashes); }

    // The other manager's colour becomes the base of this one's sum; nullptr stops mirroring.
    void SetInheritFrom(FlashManager* manager);
    // Shared by every renderer of the manager; others may put their own properties in it and
    // call SetPropertyBlockChanged so that the next tick applies them too.
    engine::MaterialPropertyBlock& GetMaterialPropertyBlock();
    void SetPropertyBlockChanged() { m_markPropertyBlockChanged = true; }

    const engine::Color& GetCurrentColor() const { return m_currentColor; }
    void SetRenderers(std::vector<engine::Renderer*> renderers);
    std::vector<engine::Renderer*> GetRenderers() const;

    void Tick() override;
    void Tick(float deltaTime);
    virtual void SetColor(const engine::Color& colour);

    // Empty: the renderers below the manager's object, taken at creation.
    std::vector<engine::Handle<engine::Renderer>> m_toFlash;
    bool m_useUnscaledTime = false;
    bool m_useInheritFlash = false;
    engine::Handle<FlashManager> m_inheritFlash;

protected:
    void ApplyBlock();

private:
    FlashPtr Enlist(FlashPtr flash);
    // A spare record reset to a new one's values, else a new record.
    FlashPtr NewFlash();

    std::vector<FlashPtr> m_flashes;
    int32_t m_numFlashes = 0;
    engine::Color m_currentColor{0, 0, 0, 1};
    float m_currentR = 0.0f, m_currentG = 0.0f, m_currentB = 0.0f;
    bool m_hasEverRun = false;
    std::vector<FlashPtr> m_cacheToRemove;
    std::vector<FlashPtr> m_spareFlashes;  // expired records held by nobody else
    engine::MaterialPropertyBlock m_propertyBlock;
    bool m_setUp = false;
    bool m_markPropertyBlockChanged = false;
};
