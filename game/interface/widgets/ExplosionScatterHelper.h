// Wreckage: scatters an object's children outwards with random turns, and can put them back.
// Both poses are kept per child, so scattering again reuses the same scattered poses until
// children are added or removed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class ExplosionScatterHelper : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { SetScattered(true); }

    void SetScattered(bool isScattered);
    bool IsScattered() const { return m_setScattered; }
    // Draws new scattered poses (and takes the unscattered ones from the children unless they are
    // scattered and already remembered); scattered children take the new poses at once.
    void RegenerateOffsets();

    void SetMagnitudes(float distanceScaleFactor, float magnitudeMin, float magnitudeMax) {
        m_distanceScaleFactor = distanceScaleFactor;
        m_explosionMagnitudeMin = magnitudeMin;
        m_explosionMagnitudeMax = magnitudeMax;
    }

private:
    bool ListsMatchChildren() const;
    void ApplyPoses();

    float m_distanceScaleFactor = 0.0f;
    float m_explosionMagnitudeMin = 0.0f;
    float m_explosionMagnitudeMax = 0.0f;
    bool m_setScattered = false;
    std::vector<engine::Vector3> m_originalOffsets;
    std::vector<engine::Quaternion> m_originalRotations;
    std::vector<engine::Vector3> m_newOffsets;
    std::vector<engine::Quaternion> m_newRotations;
};
