// A champion ship speaking on the bar: its name and portrait come from the champion it flies as.
// Never on the player's side.
#pragma once

#include "engine/core/Handle.h"
#include "game/interface/screens/TopBarRequest.h"

class EnemyChampionInMission;

class TopBarSpeakerChampion : public TopBarSpeaker {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    ProcessedStringPtr GetName() override;
    engine::Texture* GetTexture() override;
    bool IsFriendly() override { return false; }

    engine::Handle<EnemyChampionInMission> m_champion;
};
