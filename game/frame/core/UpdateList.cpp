#include "game/frame/core/UpdateList.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UpdateList);
VX_REGISTER_COMPONENT_ORDER(UpdateListRunLate, "UpdateListRunLate", engine::ExecutionOrder::LateLate);

namespace {

// Every live set, so a dying member can leave them all.
std::vector<UpdateList::UpdateListSet*>& LiveSets() {
    static std::vector<UpdateList::UpdateListSet*> sets;
    return sets;
}

// A pass in progress. It walks the set's slots directly; the first change to that set during the
// pass copies the members with their slots (into the shared cache, or fresh arrays for sets of
// c_cacheSize members or more) and the pass goes on over the copy after the slot it stopped at,
// so changes apply to the next pass. A member destroyed during the pass blanks its copied entry.
struct PassInProgress {
    UpdateList::UpdateListSet* set = nullptr;
    int count = 0;                                     // members when the pass began
    UpdateList::ManualUpdateable** entries = nullptr;  // the copy, once made
    uint32_t* slotOf = nullptr;                        // each copied entry's slot
    int copied = 0;
    std::vector<UpdateList::ManualUpdateable*>* fresh = nullptr;
    std::vector<uint32_t>* freshSlots = nullptr;
    PassInProgress* outer = nullptr;
};
PassInProgress* s_pass = nullptr;

// Shared by every pass of every set below c_cacheSize members; entries are never read past the
// current pass's count.
UpdateList::ManualUpdateable** CacheList() {
    static UpdateList::ManualUpdateable* cache[UpdateList::c_cacheSize];
    return cache;
}
uint32_t* CacheSlots() {
    static uint32_t slots[UpdateList::c_cacheSize];
    return slots;
}

[[gnu::always_inline]] inline void Tick(UpdateList::ManualUpdateable* mu) {
    if (!mu) return;  // an empty entry: its tick is lost, the pass goes on
    try {
        mu->Tick();
    } catch (...) {
        // Swallowed without a log line; the member stays in its set.
    }
}

}  // namespace

UpdateList::ManualUpdateable::~ManualUpdateable() {
    if (m_setMemberships > 0) {
        for (UpdateListSet* set : LiveSets()) set->Remove(this);
    }
    for (PassInProgress* pass = s_pass; pass; pass = pass->outer)
        for (int i = 0; i < pass->copied; ++i)
            if (pass->entries[i] == this) pass->entries[i] = nullptr;
}

UpdateList::UpdateListSet::UpdateListSet() { LiveSets().push_back(this); }

UpdateList::UpdateListSet::~UpdateListSet() {
    if (s_pass) CopyRestOfPass();  // a pass of this set in progress goes on without it
    for (auto& [member, slot] : m_updateListCheck)
        if (member) --member->m_setMemberships;
    auto& sets = LiveSets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

void UpdateList::UpdateListSet::CopyRestOfPass() {
    for (PassInProgress* pass = s_pass; pass; pass = pass->outer) {
        if (pass->set != this || pass->entries) continue;
        ManualUpdateable** entries = CacheList();
        uint32_t* slotOf = CacheSlots();
        if (pass->count >= c_cacheSize) {
            pass->fresh->resize(static_cast<size_t>(pass->count));
            pass->freshSlots->resize(static_cast<size_t>(pass->count));
            entries = pass->fresh->data();
            slotOf = pass->freshSlots->data();
        }
        int copied = 0;
        for (size_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].IsOccupied()) {
                entries[copied] = m_slots[i].member;
                slotOf[copied++] = static_cast<uint32_t>(i);
            }
        pass->entries = entries;
        pass->slotOf = slotOf;
        pass->copied = copied;
    }
}

void UpdateList::UpdateListSet::Add(ManualUpdateable* mu) {
    if (m_updateListCheck.count(mu)) return;
    if (s_pass) CopyRestOfPass();
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    m_slots[slot] = Slot{mu};
    m_updateListCheck.emplace(mu, slot);
    if (mu) ++mu->m_setMemberships;
    ++m_numInList;
}

void UpdateList::UpdateListSet::Remove(ManualUpdateable* mu) {
    auto it = m_updateListCheck.find(mu);
    if (it == m_updateListCheck.end()) return;
    if (s_pass) CopyRestOfPass();
    uint32_t slot = it->second;
    m_updateListCheck.erase(it);
    if (mu) --mu->m_setMemberships;
    --m_numInList;
    if (m_numInList == 0) {
        m_slots.clear();
        m_freeSlots.clear();
        return;
    }
    m_slots[slot] = Slot{};
    m_freeSlots.push_back(slot);
}

std::vector<UpdateList::ManualUpdateable*> UpdateList::UpdateListSet::GetMembersInOrder() const {
    std::vector<ManualUpdateable*> out;
    out.reserve(static_cast<size_t>(m_numInList));
    for (const Slot& s : m_slots)
        if (s.IsOccupied()) out.push_back(s.member);
    return out;
}

void UpdateList::UpdateListSet::DoUpdate() {
    const int n = m_numInList;
    if (n == 0) return;
    std::vector<ManualUpdateable*> fresh;  // these allocate only when a large set changes mid-pass
    std::vector<uint32_t> freshSlots;
    PassInProgress pass{this, n, nullptr, nullptr, 0, &fresh, &freshSlots, s_pass};
    s_pass = &pass;
    struct EndPass {
        PassInProgress& pass;
        ~EndPass() { s_pass = pass.outer; }
    } end{pass};

    // The slots are not read again once the set changed (the copy ends the walk).
    const Slot* slots = m_slots.data();
    const size_t count = m_slots.size();
    size_t stoppedAt = 0;
    for (size_t i = 0; i < count; ++i) {
        ManualUpdateable* mu = slots[i].member;
        // Free slots and empty entries at once: both hold an address below 2.
        if (reinterpret_cast<uintptr_t>(mu) <= reinterpret_cast<uintptr_t>(Slot::Free())) continue;
        Tick(mu);
        if (pass.entries) {
            stoppedAt = i;
            break;
        }
    }
    if (!pass.entries) return;
    const int from = static_cast<int>(
        std::upper_bound(pass.slotOf, pass.slotOf + pass.copied, static_cast<uint32_t>(stoppedAt)) - pass.slotOf);
    for (int i = from; i < pass.copied; ++i) Tick(pass.entries[i]);
}

UpdateList::Sets& UpdateList::s_sets() {
    // Created once, with the cache, and kept for the whole run.
    static UpdateListSet sets[6];
    static Sets s{&sets[0], &sets[1], &sets[2], &sets[3], &sets[4], &sets[5]};
    (void)CacheList();
    (void)CacheSlots();
    return s;
}

void UpdateList::Update() {
    DoUpdate(*s_sets().m_updateList);
    m_normalUpdateHasRun = true;
}

void UpdateList::FixedUpdate() {
    DoUpdate(*s_sets().m_fixedUpdateEarlyList);
    DoUpdate(*s_sets().m_fixedUpdateList);
    if (m_normalUpdateHasRun) {
        DoUpdate(*s_sets().m_fixedUpdateListOnlyIfUpdated);
        m_normalUpdateHasRun = false;
    }
}

void UpdateList::LateUpdate() { DoUpdate(*s_sets().m_lateUpdateList); }
