// A camera the rig can make live: a pose (its transform, or looking at a target when it has one)
// and a lens. It draws nothing itself; the rig brain on a real camera copies the live one's pose
// and lens onto it, blending from the last view. Among the enabled virtual cameras the one with
// the highest priority is live, the most recently enabled winning a tie.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSlot.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class CameraNoise;
class CameraOrbitalBody;
class Transform;

struct CameraLens {
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

class VirtualCamera : public Component, public SlotMember<VirtualCamera> {
public:
    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;

    // The pose the brain shows: the orbital body's place when the object carries one (else the
    // transform's), aimed at the look-at target (else the followed object, else the transform's
    // rotation), shaken by the noise part when there is one.
    Vector3 GetPosition() const;
    Quaternion GetRotation() const;

    int32_t GetPriority() const { return m_priority; }
    // Higher for a camera enabled later.
    uint64_t GetActivationStamp() const { return m_activationStamp; }

    int32_t m_priority = 10;
    // Only brains of the same channel show it: a view drawn into a texture (a map on a screen)
    // keeps its own cameras apart from the main view's.
    int32_t m_channel = 0;
    Handle<Transform> m_lookAt;
    CameraLens m_lens;
    // Seconds to blend into this camera from the last view; below 0 the brain's default.
    float m_blendInSeconds = -1.0f;

private:
    Vector3 GetBodyPosition() const;
    Quaternion GetAimRotation() const;
    // The object's rig parts, found once: a part stays first on its object until it goes. With
    // none kept, the object is looked through again once its components changed (a part added
    // later, or the one kept gone and maybe another of its type behind it).
    const CameraOrbitalBody* FindOrbit() const;
    const CameraNoise* FindNoise() const;
    struct PartLook {
        size_t componentCount = 0;
        uint64_t lastCreationSequence = UINT64_MAX;  // of the object's newest component
    };

    uint64_t m_activationStamp = 0;
    mutable Handle<CameraOrbitalBody> m_orbit;
    mutable Handle<CameraNoise> m_noise;
    mutable PartLook m_orbitLook, m_noiseLook;
};

// The rig's input axes, read by rig bodies that turn by input. Whoever installs a provider last
// answers; without one every axis reads 0. A provider is withdrawn only by its own owner, so one
// going away does not silence the one that replaced it.
class CameraRigInput {
public:
    using Provider = std::function<float(std::string_view axisName)>;
    static void SetProvider(const void* owner, Provider provider);
    static void ClearProvider(const void* owner);
    static float GetAxis(std::string_view axisName);
};

}  // namespace engine
