// Colour flashes on a set of renderers: each active flash is a pulse (or a steady glow, at
// frequency 0) of one colour, endless or timed, that may fade out over its last stretch. The sum
// of the flashes goes into the renderers' "_FlashAddition" colour every frame. Owners keep their
// flash records to refresh, fade or remove them; a record the manager has dropped stays valid.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Renderer;
}

class FlashManagerFlashSetting;

class FlashManager : public engine::Component {
public:
    struct ActiveFlash {
        float m_duration = 0.0f;  // 0: endless
        float m_timeRemaining = 0.0f;
        float m_frequency = 0.0f;  // pulses a second; 0: steady
        float m_fade = 0.0f;
        int32_t m_levels = 1;  // brightness steps of a pulse
        float m_phase = 0.0f;
        engine::Color m_colour{1, 1, 1, 1};
        bool m_fadeEffect = false;
        float m_time = 0.0f;  // since the flash (re)started
    };
    using FlashPtr = std::shared_ptr<ActiveFlash>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // Starts a flash, or restarts `existing` with these settings (taking it back in when it was
    // dropped); answers the flash.
    FlashPtr AddOrUpdateFlash(float duration, float frequency, float fade, int32_t levels, float phase,
                              const engine::Color& colour, FlashPtr existing = nullptr);
    FlashPtr AddOrUpdateFlash(const FlashManagerFlashSetting& setting, FlashPtr existing = nullptr);
    // At once; nothing for a flash that is not active.
    void RemoveFlash(const FlashPtr& flash);
    // An endless flash becomes one that fades out over `duration`.
    void FadeExistingFlash(const FlashPtr& flash, float duration, float fade);
    bool IsActive(const FlashPtr& flash) const;
    size_t GetActiveCount() const { return m_activeFlashes.size(); }
    // The colour the flashes add now.
    engine::Color GetFlashAddition() const;

    // Empty: the renderers below the manager's object, taken when a flash first shows.
    std::vector<engine::Handle<engine::Renderer>> m_toFlash;

protected:
    // The renderer colour the flashes go into.
    virtual const char* GetFlashProperty() const { return "_FlashAddition"; }
    // The renderers to colour now: m_toFlash (filled from below the manager's object when empty).
    virtual void GetTargets(std::vector<engine::Renderer*>& out);

private:
    void Apply();

    std::vector<FlashPtr> m_activeFlashes;
    bool m_applied = false;  // the renderers carry a flash colour that must be cleared once none is left
};
