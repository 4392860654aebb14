// The ship's outer hatch that several escape pods launch through: it stays open while any pod's
// launch is listed, each for 7 s after the pod last started it. Its inner counterpart, one per
// pod, closes the pod's own opening for the launch.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}
class EscapePodExternalHatch;

class EscapePodHatch : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void StartLaunch();
    void CancelLaunch();

    // Takes the bool "IsOpen".
    engine::Handle<engine::Animator> m_hatchAnimator;
    engine::Handle<EscapePodExternalHatch> m_externalHatch;
};

class EscapePodExternalHatch : public engine::Component {
public:
    static constexpr float s_launchOpenTime = 7.0f;
    struct EscapePodLaunch {
        engine::Handle<EscapePodHatch> m_fromHatch;
        float m_timer = 0.0f;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetLaunching(EscapePodHatch* eph);
    // Removes that hatch's last listed launch, if any.
    void CancelLaunch(EscapePodHatch* eph);
    bool IsHatchOpen() const { return m_hatchIsOpen; }

    engine::Handle<engine::Animator> m_hatchAnimator;
    std::vector<EscapePodLaunch> m_allLaunches;
    bool m_hatchIsOpen = false;
};
