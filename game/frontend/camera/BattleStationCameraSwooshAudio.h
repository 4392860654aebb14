// The whoosh of the home base's moving camera: a start and a stop sound when it begins and ends
// moving, its speed as the audio parameter "CAMERA_SPEED" (0 to 1) every frame, and a swoosh each
// time its trigger volume passes into one of the marked volumes along the camera paths.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"  // PhysicsListener reads the collider inline
#include "engine/physics/PhysicsListener.h"

namespace engine {
class CameraBrain;
}

class BattleStationCameraSwooshAudio : public engine::Component, public engine::PhysicsListener {
public:
    static constexpr const char* c_speedParameter = "CAMERA_SPEED";
    static constexpr const char* c_startEvent = "BATTLESTATION_CAMERA_START";
    static constexpr const char* c_stopEvent = "BATTLESTATION_CAMERA_STOP";
    static constexpr const char* c_swooshEvent = "BATTLESTATION_CAMERA_SWOOSH";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Moving while the brain blends, or while its live camera is a state-driven one that blends.
    bool IsCameraMoving() const;
    bool IsPlayingSwoosh() const { return m_isPlayingSwoosh; }

    engine::Handle<engine::CameraBrain> m_mainCamera;
    float m_speedDivisorAudioParameter = 30.0f;

private:
    void SetAudio(bool moving, float speed);

    bool m_isPlayingSwoosh = false;
    engine::Vector3 m_lastPosition;
};
