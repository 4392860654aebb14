/*
 * Forwards Find to the installed lookup without caching, so callers must check the result for
 * nullptr.
 */
#include "game/interface/mission/MissionWorldView.h"

namespace {
MissionWorldView::Finder s_finder = nullptr;
}

const MissionWorldView* MissionWorldView::Find() { return s_finder ? s_finder() : nullptr; }

MissionWorldView::Finder MissionWorldView::SetFinder(Finder finder) {
    Finder previous = s_finder;
    s_finder = finder;
    return previous;
}
