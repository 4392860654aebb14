// What a crew member's personal gear asks of on-board combat: whether any enemy now targets the
// character, and hiding it from enemies. By default the scene's on-board target registry answers;
// a test may install its own answers for as long as it runs.
#pragma once

#include "engine/core/InstallableService.h"

class CharacterAvatar;

class OnBoardTargetQueries : public engine::InstallableService<OnBoardTargetQueries> {
public:
    virtual ~OnBoardTargetQueries() = default;

    // A character of the other team targets this character's on-board target through its target
    // finder; false without a registry or a target.
    virtual bool IsTargetedByEnemy(const CharacterAvatar& character) const;
    // Marks the character's on-board target as hidden from enemies.
    virtual void SetStealthed(CharacterAvatar& character, bool stealthed);
    // Away-team mode: the character attacked an on-board target this long ago (the largest float
    // when it never did).
    virtual bool IsAwayTeamMode() const { return false; }
    virtual float GetTimeSinceLastAttackedOnBoardTarget(const CharacterAvatar& character) const;
};
