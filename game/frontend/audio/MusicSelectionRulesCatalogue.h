// The scene's music selections: the master list the music rules are set up from.
#pragma once

#include <vector>

#include "game/frame/core/Singleton.h"

class MusicSelection;
class MusicSelectionMasterList;

class MusicSelectionRulesCatalogue : public OstervaineCommon::Singleton<MusicSelectionRulesCatalogue> {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // The master list's selections in its order; none without a list.
    const std::vector<MusicSelection*>& GetAllSelections() const;
    // Selections come from the master list alone.
    void RegisterMusicSelection(const MusicSelection*) {}

    MusicSelectionMasterList* m_musicSelectionMasterList = nullptr;
};
