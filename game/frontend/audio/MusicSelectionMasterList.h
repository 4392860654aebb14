// Every music selection of the game, in the order that breaks ties between equal priorities.
#pragma once

#include <vector>

#include "engine/content/Asset.h"

class MusicSelection;

class MusicSelectionMasterList : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<MusicSelection*>& GetMusicSelections() const { return m_allMusicSelections; }

    std::vector<MusicSelection*> m_allMusicSelections;
};
