// The sky-fade contributions of the hazards in view (meteor showers, storms, a radioactive comet):
// each registers its own record while it is enabled and may change it in between. Each frame the
// records are mixed, in registration order, into a tint over the sky, a fog colour and a factor on
// the fog distances. A record whose owner let it go (destroyed without removing it) no longer counts.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/core/UpdateList.h"
#include "game/missions/hazards/HazardSkyServices.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine
class SetActiveWrapper;
class SkyboxFaderScene;

class SkyboxFader : public OstervaineCommon::Singleton<SkyboxFader>, public UpdateList::ManualUpdateable {
public:
    // The hazards own their records (see HazardSkyServices).
    using SkyboxFaderCurrent = SkyFadeContribution;

    struct Mix {
        engine::Color m_tint{0, 0, 0, 0};
        engine::Color m_fogColor;
        float m_fogDistanceFactor = 1.0f;
    };

    // Adds the record once; the fader keeps only a weak reference to it.
    void RegisterFader(const std::shared_ptr<SkyboxFaderCurrent>& fader);
    void RemoveFader(const std::shared_ptr<SkyboxFaderCurrent>& fader);
    size_t GetFaderCount() const;

    // The records mixed over the area's own fog colour; records that are gone are dropped.
    Mix MixFaders(const engine::Color& areaFogColor);

    void VisitFields(engine::FieldVisitor& v) override;
    // Joins the frame ticks only when the scene is there to read; a fader enabled before it never ticks.
    void OnEnable() override;
    void OnDisable() override;
    // Mixes and writes what changed, while the scene has a current area.
    void Tick() override;
    // The scene the fader works on; set before the fader is enabled.
    void SetScene(SkyboxFaderScene* scene) { m_scene = scene; }
    bool IsRegistered() const { return m_isRegistered; }

    engine::Handle<SetActiveWrapper> m_fadeHierarchy;
    engine::Handle<engine::Renderer> m_fadeRenderer;

private:
    SkyboxFaderScene* m_scene = nullptr;
    engine::Material* m_fadeMaterial = nullptr;  // the renderer's own copy
    engine::Color m_previousColor{0, 0, 0, 0};
    engine::Color m_previousFogColor{0, 0, 0, 0};
    float m_previousFogDistance = 1.0f;
    float m_baseFogDistanceStart = 0.0f;
    float m_baseFogDistanceEnd = 0.0f;
    bool m_isRegistered = false;
    bool m_fogColorWritten = false;

    std::vector<std::weak_ptr<SkyboxFaderCurrent>> m_currentSkyboxFaders;
};
