// Places the audio listener (its own object) late each frame from the camera it follows: aboard,
// on the line from the ship's centre towards the camera, as far out as the distance curve gives;
// with the away team out, on the camera's view line at a height banded by the camera's height.
// The listener always takes the camera's rotation.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/animation/AnimationCurve.h"

class AudioListenerPositionBalancer : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void LateUpdate() override;

    struct Settings {
        engine::AnimationCurve distanceCurve;
        float maxDistanceIn = 0.0f;
        float maxDistanceOut = 0.0f;
        float awayTeamListenerHeightMin = 0.0f;
        float awayTeamListenerHeightMax = 0.0f;
        float awayTeamListenerHeightMinIn = 0.0f;
        float awayTeamListenerHeightMaxIn = 0.0f;
    };
    void SetUp(engine::Transform* transformToCopy, const Settings& settings);

private:
    void PlaceAboard(const engine::Transform& camera);
    void PlaceOverAwayTeam(const engine::Transform& camera);

    engine::Handle<engine::Transform> m_transformToCopy;
    engine::AnimationCurve m_distanceCurve;
    float m_maxDistanceIn = 0.0f;
    float m_maxDistanceOut = 0.0f;
    float m_awayTeamListenerHeightMin = 0.0f;
    float m_awayTeamListenerHeightMax = 0.0f;
    float m_awayTeamListenerHeightMinIn = 0.0f;
    float m_awayTeamListenerHeightMaxIn = 0.0f;
};
