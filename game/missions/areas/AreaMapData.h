// The sector map's data: the area the map starts from and the bodies (planets, stars) drawn on it.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Vector2.h"

class AreaData;

class AreaEnvironmentalBody : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Vector2 GetPosition() const { return m_position; }
    float GetMinDist() const { return m_minDistFromCentre; }
    float GetMaxDist() const { return m_maxDistFromCentre; }
    float GetMinScale() const { return m_minScale; }
    float GetViewDistance() const { return m_maxViewDistanceWorldMap; }
    float GetDistanceBeforeMovement() const { return m_distanceBeforeMovement; }
    // Writes the same member that content loads, so a position set at run time replaces the loaded
    // one for everyone who holds this asset.
    void SetMapPosition(float x, float y) { m_position = {x, y}; }

    engine::Vector2 m_position;
    float m_minDistFromCentre = 0.0f;
    float m_maxDistFromCentre = 0.0f;
    float m_minScale = 0.0f;
    float m_maxViewDistanceWorldMap = 0.0f;
    float m_distanceBeforeMovement = 0.0f;
};

class AreaMapData : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // Null when content names no starting area, so callers have to check it.
    AreaData* GetStartingArea() const { return m_startingArea; }
    // Refers to the asset's own list without copying it, so it is valid only as long as the asset.
    const std::vector<AreaEnvironmentalBody*>& GetAllEnvironmentalBodies() const { return m_environmentalBodies; }

    AreaData* m_startingArea = nullptr;
    // References to separate assets; this class never deletes them.
    std::vector<AreaEnvironmentalBody*> m_environmentalBodies;
};
