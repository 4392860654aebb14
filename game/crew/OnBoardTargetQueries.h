// What a crew member's personal gear asks of on-board combat: whether any enemy now targets the
// character, and hiding it from enemies. The on-board target registry installs its answers for as
// long as it lives; without them nobody is ever targeted and stealth goes nowhere.
#pragma once

class CharacterAvatar;

class OnBoardTargetQueries {
public:
    virtual ~OnBoardTargetQueries() = default;

    // The one installed, or the quiet default.
    static OnBoardTargetQueries& Get();
    // Answers the one it replaces (nullptr for the default).
    static OnBoardTargetQueries* Install(OnBoardTargetQueries* queries);

    // A character of the enemy team targets this character's on-board target (through its
    // field-of-view finder in away-team mode, its target finder otherwise).
    virtual bool IsTargetedByEnemy(const CharacterAvatar& character) const { return false; }
    // Marks the character's on-board target as hidden from enemies.
    virtual void SetStealthed(CharacterAvatar& character, bool stealthed) {}
    // Away-team mode: the character attacked an on-board target this long ago (the largest float
    // when it never did).
    virtual bool IsAwayTeamMode() const { return false; }
    virtual float GetTimeSinceLastAttackedOnBoardTarget(const CharacterAvatar& character) const;
};
