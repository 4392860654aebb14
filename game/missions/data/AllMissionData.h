// A list of mission data assets, for tools that go over every mission.
#pragma once

#include <vector>

#include "engine/content/Asset.h"

class MissionData;

class AllMissionData : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const std::vector<MissionData*>& GetAvailableMissions() const { return m_allMissionData; }

    std::vector<MissionData*> m_allMissionData;
};
