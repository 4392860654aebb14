// A non-player ship's presence sound: one event when the ship comes into the scene, another when
// it leaves (its area hidden, its object destroyed), posted on the voice object set.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class NonPlayerShipAudio : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The object the events are posted on; the ship's own when none is set.
    engine::Handle<engine::GameObject> m_audioVoice;
    std::string m_startEvent;
    std::string m_stopEvent;

private:
    void Post(const std::string& eventName) const;
};
