// The step a boarder's three character-target attacks share: which tactical-grid square it
// engages its target from.
#pragma once

class CharacterAvatar;
class OnBoardTarget;
struct ShipGridSquare;

namespace BoarderEngagement {
// The square is chosen again (the free one nearest the boarder among those that see the target's
// square) when there is none, it is full, the target's square changed or `targetChanged`. Without
// one, a cover square from the target is taken for the next tick and none is answered now.
ShipGridSquare* ChooseSquare(const CharacterAvatar& boarder, const OnBoardTarget& target, ShipGridSquare*& chosen,
                             ShipGridSquare*& previousTargetSquare, bool targetChanged = false);
}  // namespace BoarderEngagement
