// The whoosh of the home base's moving camera: a start and a stop sound when it begins and ends
// moving, and its speed as the audio parameter "CAMERA_SPEED" (0 to 1) every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class CameraBrain;
}

class BattleStationCameraSwooshAudio : public engine::Component {
public:
    static constexpr const char* c_speedParameter = "CAMERA_SPEED";
    static constexpr const char* c_startEvent = "BATTLESTATION_CAMERA_START";
    static constexpr const char* c_stopEvent = "BATTLESTATION_CAMERA_STOP";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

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
