// Fills an area with a few idle groups of craft at start, on orbits around the area's middle above
// or below the plane; they count as no spawn and give no intro.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class FighterSpawnerPreset;

class AmbientCraftSpawner : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    FighterSpawnerPreset* m_preset = nullptr;
    int32_t m_minGroupsToSpawn = 0;
    int32_t m_maxGroupsToSpawn = 0;
    float m_minYA = -800.0f;
    float m_maxYA = -300.0f;
    float m_minYB = 300.0f;
    float m_maxYB = 800.0f;
    float m_minOrbit = 400.0f;
    float m_maxOrbit = 1000.0f;
};

// Puts the hand-placed ships below it into one wing at start.
class AddChildrenToWing : public engine::Component {
public:
    void Start() override;
};
