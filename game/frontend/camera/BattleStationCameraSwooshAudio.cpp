/*
 * Turns the camera's motion into sound once per frame, after the other updates. LateUpdate asks
 * IsCameraMoving whether a blend is running, measures speed from the change in position, and hands
 * both to SetAudio, which posts events and sets the parameter. The trigger callback stands apart
 * from that state and posts its swoosh even while no blend runs.
 */
#include "game/frontend/camera/BattleStationCameraSwooshAudio.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/frontend/camera/StateDrivenCamera.h"
#include "game/frontend/camera/SwooshAudioTrigger.h"

VX_REGISTER_COMPONENT(BattleStationCameraSwooshAudio);

void BattleStationCameraSwooshAudio::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mainCamera", m_mainCamera);
    engine::Field(v, "m_speedDivisorAudioParameter", m_speedDivisorAudioParameter);
}

// Seeds the position so that the first LateUpdate measures one frame's step, not the distance from
// the origin.
void BattleStationCameraSwooshAudio::Start() { m_lastPosition = GetGameObject().GetTransform().GetPosition(); }

bool BattleStationCameraSwooshAudio::IsCameraMoving() const {
    const engine::CameraBrain* brain = m_mainCamera.Get();
    if (brain == nullptr) return false;
    if (brain->IsBlending()) return true;
    const engine::VirtualCamera* live = brain->GetActiveVirtualCamera();
    const StateDrivenCamera* set = live ? live->GetGameObject().GetComponentInParent<StateDrivenCamera>() : nullptr;
    return set && set->IsBlending();
}

void BattleStationCameraSwooshAudio::LateUpdate() {
    const engine::Vector3 now = GetGameObject().GetTransform().GetPosition();
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // A frame of zero length reports speed 0 instead of dividing by it.
    if (IsCameraMoving())
        SetAudio(true, dt > 0.0f ? (now - m_lastPosition).Magnitude() / dt : 0.0f);
    else
        SetAudio(false, 0.0f);
    // Stored on still frames too, so a blend's first frame doesn't count earlier movement.
    m_lastPosition = now;
}

void BattleStationCameraSwooshAudio::SetAudio(bool moving, float speed) {
    // Posts only on a change of state.
    if (moving != m_isPlayingSwoosh) engine::Audio::PostEvent(moving ? c_startEvent : c_stopEvent, &GetGameObject());
    // With the divisor 30, speed 15 gives 0.5 and 45 is clamped to 1.
    const float divisor = m_speedDivisorAudioParameter > 0.0f ? m_speedDivisorAudioParameter : 1.0f;
    engine::Audio::SetGlobalParameter(c_speedParameter, std::clamp(speed / divisor, 0.0f, 1.0f));
    m_isPlayingSwoosh = moving;
}

void BattleStationCameraSwooshAudio::OnTriggerEnter(engine::Collider& other) {
    if (other.GetGameObject().GetComponent<SwooshAudioTrigger>())
        engine::Audio::PostEvent(c_swooshEvent, &GetGameObject());
}
