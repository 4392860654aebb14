/*
 * Each late update reads the followed camera, picks one of two placements by the away team query,
 * then copies the camera's rotation. Both placements work from the camera's current position and
 * keep no state between frames, so a placement that returns early leaves the listener where it
 * last stood. The tuning values come either from the visited fields or from SetUp, which can be
 * called again to replace them.
 */
#include "game/interface/widgets/AudioListenerPositionBalancer.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "engine/core/GameObject.h"
#include "game/interface/mission/MissionInputState.h"

VX_REGISTER_COMPONENT(AudioListenerPositionBalancer);

namespace {
// A view line this close to level never reaches the listener height at a sensible distance.
constexpr float c_levelForwardEpsilon = 1e-6f;
}  // namespace

void AudioListenerPositionBalancer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_transformToCopy", m_transformToCopy);
    engine::Field(v, "m_distanceCurve", m_distanceCurve);
    engine::Field(v, "m_maxDistanceIn", m_maxDistanceIn);
    engine::Field(v, "m_maxDistanceOut", m_maxDistanceOut);
    engine::Field(v, "m_awayTeamListenerHeightMin", m_awayTeamListenerHeightMin);
    engine::Field(v, "m_awayTeamListenerHeightMax", m_awayTeamListenerHeightMax);
    engine::Field(v, "m_awayTeamListenerHeightMinIn", m_awayTeamListenerHeightMinIn);
    engine::Field(v, "m_awayTeamListenerHeightMaxIn", m_awayTeamListenerHeightMaxIn);
}

// Overwrites the fields that VisitFields names, so a setting the caller leaves out becomes its
// default of zero instead of keeping the loaded value.
void AudioListenerPositionBalancer::SetUp(engine::Transform* transformToCopy, const Settings& settings) {
    m_transformToCopy = transformToCopy;
    m_distanceCurve = settings.distanceCurve;
    m_maxDistanceIn = settings.maxDistanceIn;
    m_maxDistanceOut = settings.maxDistanceOut;
    m_awayTeamListenerHeightMin = settings.awayTeamListenerHeightMin;
    m_awayTeamListenerHeightMax = settings.awayTeamListenerHeightMax;
    m_awayTeamListenerHeightMinIn = settings.awayTeamListenerHeightMinIn;
    m_awayTeamListenerHeightMaxIn = settings.awayTeamListenerHeightMaxIn;
}

void AudioListenerPositionBalancer::LateUpdate() {
    const engine::Transform* camera = m_transformToCopy.Get();
    if (!camera) return;
    if (AwayTeamModeState::IsAwayTeamMode())
        PlaceOverAwayTeam(*camera);
    else
        PlaceAboard(*camera);
    // This stays outside both placements, so the listener still turns with the camera when a
    // placement gave up and left the position alone.
    GetTransform().SetRotation(camera->GetRotation());
}

void AudioListenerPositionBalancer::PlaceOverAwayTeam(const engine::Transform& camera) {
    const engine::Vector3 eye = camera.GetPosition();
    const float bandIn = m_awayTeamListenerHeightMaxIn - m_awayTeamListenerHeightMinIn;
    // With an input band of 10 to 30 and outputs 2 to 6, a camera at height 15 gives f = 0.25 and
    // a listener height of 3. An empty band gives f = 0, hence the lower height, instead of a
    // division by zero.
    const float f = bandIn != 0.0f ? engine::Mathf::Clamp01((eye.y - m_awayTeamListenerHeightMinIn) / bandIn) : 0.0f;
    const float height = m_awayTeamListenerHeightMin + f * (m_awayTeamListenerHeightMax - m_awayTeamListenerHeightMin);
    const engine::Vector3 forward = camera.GetForward();
    const float rise = engine::Vector3::Dot(forward, engine::Vector3::Up);
    // The distance below is divided by the rise, so a nearly level view would throw the listener
    // very far away; it keeps its last position instead.
    if (std::fabs(rise) < c_levelForwardEpsilon) return;
    // Solves for the distance along the view at which the line reaches the height. From height 20
    // down to 4 at 45 degrees, 16 / 0.707 is about 22.6 units, which is 16 down and 16 ahead.
    // Below the height and looking up, both signs flip and the distance stays positive.
    GetTransform().SetPosition(eye + forward * ((eye.y - height) / -rise));
}

void AudioListenerPositionBalancer::PlaceAboard(const engine::Transform& camera) {
    const MissionInputState* hub = MissionInputState::Find();
    const engine::GameObject* ship = hub ? hub->GetPlayerShipSystemsObject() : nullptr;
    if (!ship) return;
    const engine::Vector3 centre = ship->GetTransform().GetPosition();
    const engine::Vector3 toCamera = camera.GetPosition() - centre;
    const float distance = toCamera.Magnitude();
    // A zero inner distance would divide 0 by 0 with the camera on the ship.
    const float t = m_maxDistanceIn > 0.0f ? engine::Mathf::Clamp01(distance / m_maxDistanceIn) : 1.0f;
    GetTransform().SetPosition(centre + toCamera.Normalized() * (m_distanceCurve.Evaluate(t) * m_maxDistanceOut));
}
