/*
 * Works out the pose a virtual camera offers, in layers: a body position, then an aim measured
 * from that position, then noise on top of both. The orbit and noise parts are optional siblings
 * on the same object, searched for on demand and kept in handles. The file also holds the single
 * input provider slot, shared by the whole process, through which axes are read.
 */
#include "engine/render/VirtualCamera.h"

#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/CameraRigBodies.h"

namespace engine {

VX_REGISTER_COMPONENT(VirtualCamera);

namespace {
// Raised before use, so the first camera enabled gets 1 and 0 means never enabled.
uint64_t g_nextActivationStamp = 0;
struct ProviderSlot {
    const void* owner = nullptr;
    CameraRigInput::Provider provider;
};
ProviderSlot& Slot() {
    static ProviderSlot slot;
    return slot;
}
}  // namespace

void VirtualCamera::VisitFields(FieldVisitor& v) {
    Field(v, "m_priority", m_priority);
    Field(v, "m_channel", m_channel);
    Field(v, "m_lookAt", m_lookAt);
    Field(v, "m_orthographic", m_lens.orthographic);
    Field(v, "m_orthographicSize", m_lens.orthographicSize);
    Field(v, "m_fieldOfView", m_lens.fieldOfView);
    Field(v, "m_nearClipPlane", m_lens.nearClipPlane);
    Field(v, "m_farClipPlane", m_lens.farClipPlane);
    Field(v, "m_blendInSeconds", m_blendInSeconds);
}

void VirtualCamera::OnEnable() { m_activationStamp = ++g_nextActivationStamp; }

namespace {
// Components are only ever appended, each with a new creation sequence: while the count and the
// newest one stay, nothing was added, and a part looked for in vain is still not there.
template <class Part, class Look>
Part* FindPart(const GameObject& object, Handle<Part>& kept, Look& look) {
    if (Part* part = kept.Get()) return part;
    const auto& components = object.GetComponents();
    const Look now{components.size(), components.empty() ? 0 : components.back()->GetCreationSequence()};
    // A handle whose part has gone still has its slot index, so that case always searches again.
    // The early return is for a search that found nothing. The first call never takes it, since
    // the remembered sequence starts at UINT64_MAX.
    if (!kept.GetSlotIndex() && now.componentCount == look.componentCount &&
        now.lastCreationSequence == look.lastCreationSequence)
        return nullptr;
    look = now;
    kept = object.GetComponent<Part>();
    return kept.Get();
}
}  // namespace

const CameraOrbitalBody* VirtualCamera::FindOrbit() const { return FindPart(GetGameObject(), m_orbit, m_orbitLook); }

const CameraNoise* VirtualCamera::FindNoise() const { return FindPart(GetGameObject(), m_noise, m_noiseLook); }

Vector3 VirtualCamera::GetBodyPosition() const {
    Vector3 position;
    const auto* orbit = FindOrbit();
    // Falls through to the transform when the orbit is disabled or reports that it has no position
    // to give.
    if (orbit && orbit->IsEnabled() && orbit->GetCameraPosition(position)) return position;
    return GetTransform().GetPosition();
}

Quaternion VirtualCamera::GetAimRotation() const {
    const Transform* target = m_lookAt.Get();
    if (!target) {
        const auto* orbit = FindOrbit();
        if (orbit && orbit->IsEnabled()) target = orbit->GetFollowTarget();
    }
    if (target) {
        const Vector3 toward = target->GetPosition() - GetBodyPosition();
        // A target at the camera's own place gives no direction to look in, so the transform's
        // rotation is used.
        if (toward.Magnitude() > 1e-5f) return Quaternion::LookRotation(toward, Vector3::Up);
    }
    return GetTransform().GetRotation();
}

Vector3 VirtualCamera::GetPosition() const {
    const Vector3 body = GetBodyPosition();
    const auto* noise = FindNoise();
    if (!noise || !noise->IsEnabled()) return body;
    // The offset is in the camera's own axes, so the aim turns it into world space. The aim itself
    // comes from the unshaken body, which keeps position noise from swinging the view.
    return body + GetAimRotation() * noise->GetPositionOffset();
}

Quaternion VirtualCamera::GetRotation() const {
    const Quaternion aim = GetAimRotation();
    const auto* noise = FindNoise();
    if (!noise || !noise->IsEnabled()) return aim;
    // Multiplied on the right, the noise turns the camera about its own axes, not the world's.
    return aim * noise->GetRotationOffset();
}

void CameraRigInput::SetProvider(const void* owner, Provider provider) { Slot() = {owner, std::move(provider)}; }
void CameraRigInput::ClearProvider(const void* owner) {
    if (Slot().owner == owner) Slot() = {};
}
float CameraRigInput::GetAxis(std::string_view axisName) {
    const Provider& provider = Slot().provider;
    // Calling an empty std::function throws, so an unset provider is answered here with 0.
    return provider ? provider(axisName) : 0.0f;
}

}  // namespace engine
