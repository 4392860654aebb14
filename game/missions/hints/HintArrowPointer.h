// One hint arrow: it finds its target (the hint's object, else the one registered under the
// hint's name) every frame, shows over it while the input device allows, and hides while it has
// none, so an arrow appears as soon as a named target registers. Interface targets are followed
// directly; world targets through the tracker.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/screens/TopBarRequest.h"

class TrackUIElementToWorldObject;

class HintArrowPointer : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void SetUp(const TopBarPointerHint& hint);
    // The same hint aimed elsewhere: unlike SetUp it keeps the arrow's state, so the next update
    // sees the target change and re-aims.
    void Retarget(const TopBarPointerHint& hint) { m_hintSetup = hint; }
    void DisableSelf();
    bool IsBeingPutAway() const { return m_disablingSelf; }
    bool IsShowing() const;
    const TopBarPointerHint& GetHint() const { return m_hintSetup; }
    // The target it was last aimed at, or none.
    engine::GameObject* GetTarget() const { return m_lastTarget.Get(); }

    engine::Handle<engine::GameObject> m_enableHierarchy;
    engine::Handle<TrackUIElementToWorldObject> m_trackObject;
    uint32_t m_uiLayers = 0;
    engine::Handle<engine::GameObject> m_hideIfBehindObject;

private:
    engine::GameObject* FindTarget() const;
    bool DeviceAllows() const;
    void Show(bool show);

    TopBarPointerHint m_hintSetup;
    engine::Handle<engine::GameObject> m_lastTarget;
    bool m_manualTrack = false;
    bool m_shouldShow = false;
    bool m_disablingSelf = false;
};
