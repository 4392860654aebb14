// A row of hologram figures of the menu scene: figure i wears crew member i's looks and gear and
// takes its place in the memorial pose; figures beyond the crew are hidden.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/persistence/SaveDataRecords.h"

class CharacterGraphics;

class MainMenuCrewHolograms : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUp(const CrewList& crew);

    std::vector<engine::Handle<CharacterGraphics>> m_crewGraphics;
};
