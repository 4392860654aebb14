/*
 * Ticks members in vector order; each pointer must be non-null.
 */
#include "TickLoopReference.h"

namespace bench {

void PlainTickLoop(const std::vector<UpdateList::ManualUpdateable*>& members) {
    for (UpdateList::ManualUpdateable* member : members) member->Tick();
}

}  // namespace bench
