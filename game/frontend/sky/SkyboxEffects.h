// The sky's own show: which star field is up (a full sky or a hemisphere), and the storm and
// meteor-shower animations and flares under the sky, driven by named animator parameters. The
// area's sky settings reset it on arrival; hazards switch their effects on and off.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class SkyboxEffects : public OstervaineCommon::Singleton<SkyboxEffects> {
public:
    enum class StarsType : int32_t { Normal = 0, Hemisphere = 1 };

    void VisitFields(engine::FieldVisitor& v) override;

    void Reset();
    void SetStarsType(StarsType st);
    // The shower comes from `rotation`: the effects turn to it before it starts.
    void SetMeteorShowerActive(bool active, const engine::Quaternion& rotation);
    void SetIonStormActive(bool active);
    void SetNeutrinoStormActive(bool active);
    void DoIonStormFlare();
    void DoNeutrinoStormFlare();

    engine::Handle<engine::Animator> m_effectsAnimator;
    engine::Handle<engine::GameObject> m_normalStars;
    engine::Handle<engine::GameObject> m_hemisphereStars;
};

namespace engine {
template <>
struct EnumNames<SkyboxEffects::StarsType> {
    static constexpr std::array<const char*, 2> names{"Normal", "Hemisphere"};
};
}  // namespace engine
