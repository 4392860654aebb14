// The full-screen fader with a spinner, shown while at least one user asked for it: each caller of
// SetLoading calls DoneLoading once. The system loader counts as one user for each period in which
// it is incomplete. Fades run on scaled time in two phases (main fader, then the other faders on
// the way in; the reverse on the way out). The same component shows a saving icon while saves run
// and for a while after the last one, on real time.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/core/Singleton.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

class LoadingIndicator : public OstervaineCommon::Singleton<LoadingIndicator> {
public:
    // The shader property id of "_Tint".
    static const int32_t Tint;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void SetLoading();
    void DoneLoading();
    bool IsLoading() const { return m_isLoading; }
    bool IsFading() const { return m_isFading; }
    // Both phases of the running fade, in (scaled) seconds.
    float GetFadeLength() const { return m_fadeDuration1 + m_fadeDuration2; }

    // The file storage's save start, finish and reset (subscribed at creation).
    void SetSaving();
    void DoneSaving();
    void ResetSaveCounter();

    void StartFade(bool fadeIn);

    int32_t GetLoadCounter() const { return m_loadCounter; }
    int32_t GetSaveCounter() const { return m_isSaving; }

private:
    void TrackSystemLoading();
    void AdvanceFade();
    void AdvanceSaveIcon();
    void SetAlpha(engine::Renderer* renderer, float alpha);
    void SetOtherFadersAlpha(float alpha);
    void ShowSavingIcon(bool show);

    engine::Handle<engine::Renderer> m_faderRenderer;
    engine::Handle<engine::GameObject> m_loadingEnabledHierarchy;
    engine::Handle<engine::GameObject> m_spinner;
    std::vector<engine::Handle<engine::Renderer>> m_otherFaderRenderers;
    engine::Handle<engine::GameObject> m_savingGameIndicator;
    float m_timeSaveIconRemains = 0.0f;
    float m_turnOffSaveIndicatorTime = 0.0f;
    bool m_wasSystemLoading = false;
    bool m_isLoading = false;
    int32_t m_isSaving = 0;
    int32_t m_loadCounter = 0;
    float m_elapsedTime = 0.0f;
    float m_fadeDuration1 = 1.0f;
    float m_fadeDuration2 = 2.0f;
    bool m_isFadingFirstMat = true;
    float m_startAlpha = 0.0f;
    float m_endAlpha = 1.0f;
    bool m_isFading = false;
    bool m_isFadingIn = false;
};
