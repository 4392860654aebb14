// A scene's check of the ordinary base stats: at start it counts how many of 100000 new members
// come out Rare and logs the count.
#pragma once

#include "engine/core/Component.h"

class CrewRoleTypeDataBase;

class RarityTest : public engine::Component {
public:
    static constexpr int c_sampleCount = 100000;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    CrewRoleTypeDataBase* m_role = nullptr;  // scene data, not read
};
