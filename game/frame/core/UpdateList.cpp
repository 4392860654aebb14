#include "game/frame/core/UpdateList.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(UpdateList);
// After the late-late components too, the camera brains among them: what follows the world on the
// interface (tag markers, hint arrows) is placed from where the cameras show it this frame, not
// the frame before.
VX_REGISTER_COMPONENT_ORDER(UpdateListRunLate, "UpdateListRunLate", engine::ExecutionOrder::LateLate + 1);

namespace {

// Every live set, so a dying member can leave them all.
std::vector<UpdateList::UpdateListSet*>& LiveSets() {
    static std::vector<UpdateList::UpdateListSet*> sets;
    return sets;
}

// A pass in progress. It walks the set's members directly; the first change to that set during
// the pass copies them as they still are (into the shared cache, or a fresh array for sets of
// c_cacheSize members or more), so the copy lines up with the walk and the pass goes on over it
// after the entry it stopped at; changes apply to the next pass. A member destroyed during the
// pass blanks its copied entry.
struct PassInProgress {
    UpdateList::UpdateListSet* set = nullptr;
    int count = 0;                                     // members when the pass began
    UpdateList::ManualUpdateable** entries = nullptr;  // the copy, once made
    int copied = 0;
    std::vector<UpdateList::ManualUpdateable*>* fresh = nullptr;
    PassInProgress* outer = nullptr;
};
PassInProgress* s_pass = nullptr;

// Shared by every pass of every set below c_cacheSize members; entries are never read past the
// current pass's count.
UpdateList::ManualUpdateable** CacheList() {
    static UpdateList::ManualUpdateable* cache[UpdateList::c_cacheSize];
    return cache;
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

UpdateList::UpdateListSet::UpdateListSet() {
    // Room for as many members as the slot table takes before it first grows: a small set (the
    // shots in flight, say) then never grows in play when its few members come and go.
    constexpr size_t c_firstRoom = 8;
    m_members.reserve(c_firstRoom);
    m_memberSlots.reserve(c_firstRoom);
    m_freeSlots.reserve(c_firstRoom);
    LiveSets().push_back(this);
}

UpdateList::UpdateListSet::~UpdateListSet() {
    if (s_pass) CopyRestOfPass();  // a pass of this set in progress goes on without it
    m_updateListCheck.ForEachKey([](ManualUpdateable* member) {
        if (member) --member->m_setMemberships;
    });
    auto& sets = LiveSets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

void UpdateList::UpdateListSet::CopyRestOfPass() {
    for (PassInProgress* pass = s_pass; pass; pass = pass->outer) {
        if (pass->set != this || pass->entries) continue;
        ManualUpdateable** entries = CacheList();
        if (pass->count >= c_cacheSize) {
            pass->fresh->resize(static_cast<size_t>(pass->count));
            entries = pass->fresh->data();
        }
        std::copy(m_members.begin(), m_members.end(), entries);
        pass->entries = entries;
        pass->copied = static_cast<int>(m_members.size());
    }
}

void UpdateList::UpdateListSet::Add(ManualUpdateable* mu) {
    if (m_updateListCheck.Contains(mu)) return;
    if (s_pass) CopyRestOfPass();
    uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
        const auto at = std::lower_bound(m_memberSlots.begin(), m_memberSlots.end(), slot);
        m_members.insert(m_members.begin() + (at - m_memberSlots.begin()), mu);
        m_memberSlots.insert(at, slot);
    } else {
        slot = m_slotCount++;
        m_members.push_back(mu);
        m_memberSlots.push_back(slot);
        // Free slots never outnumber the slots handed out, nor those the members' room: leaving
        // then never grows the free list.
        if (m_freeSlots.capacity() < m_members.capacity()) m_freeSlots.reserve(m_members.capacity());
    }
    m_updateListCheck.Insert(mu, slot);
    if (mu) ++mu->m_setMemberships;
    ++m_numInList;
}

void UpdateList::UpdateListSet::Remove(ManualUpdateable* mu) {
    if (!m_updateListCheck.Contains(mu)) return;
    if (s_pass) CopyRestOfPass();
    uint32_t slot = 0;
    m_updateListCheck.Erase(mu, slot);
    if (mu) --mu->m_setMemberships;
    --m_numInList;
    if (m_numInList == 0) {
        m_members.clear();
        m_memberSlots.clear();
        m_freeSlots.clear();
        m_slotCount = 0;
        return;
    }
    const auto at = std::lower_bound(m_memberSlots.begin(), m_memberSlots.end(), slot);
    m_members.erase(m_members.begin() + (at - m_memberSlots.begin()));
    m_memberSlots.erase(at);
    m_freeSlots.push_back(slot);
}

std::vector<UpdateList::ManualUpdateable*> UpdateList::UpdateListSet::GetMembersInOrder() const { return m_members; }

void UpdateList::UpdateListSet::DoUpdate() {
    const int n = m_numInList;
    if (n == 0) return;
    std::vector<ManualUpdateable*> fresh;  // allocates only when a large set changes mid-pass
    PassInProgress pass{this, n, nullptr, 0, &fresh, s_pass};
    s_pass = &pass;
    struct EndPass {
        PassInProgress& pass;
        ~EndPass() { s_pass = pass.outer; }
    } end{pass};

    // The members are not read again once the set changed (the copy ends the walk).
    ManualUpdateable* const* members = m_members.data();
    const int count = static_cast<int>(m_members.size());
    int next = count;
    for (int i = 0; i < count; ++i) {
        Tick(members[i]);
        if (pass.entries) {
            next = i + 1;
            break;
        }
    }
    for (int i = next; i < pass.copied; ++i) Tick(pass.entries[i]);
}

UpdateList::Sets& UpdateList::s_sets() {
    // Created once, with the cache, and kept for the whole run.
    static UpdateListSet sets[6];
    static Sets s{&sets[0], &sets[1], &sets[2], &sets[3], &sets[4], &sets[5]};
    (void)CacheList();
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
