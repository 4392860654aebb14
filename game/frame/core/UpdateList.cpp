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

// A pass in progress. It walks the set's member array in place, and never has to look for
// changes: the first change to that set during the pass leaves the walked array to the pass and
// gives the set a copy to change, so the walk goes on over the members as they were and the
// changes apply to the next pass. A member destroyed during the pass blanks its walked entry. At
// the pass's end the set takes its own array back, changes included, and the copy's room is
// kept for the next change.
struct PassInProgress {
    UpdateList::UpdateListSet* set = nullptr;           // null once the set is destroyed
    UpdateList::ManualUpdateable** entries = nullptr;   // the walked array
    int count = 0;                                      // members when the pass began
    bool detached = false;                              // the set changed: it holds a copy
    std::vector<UpdateList::ManualUpdateable*> walked;  // owns the walked array once detached
    PassInProgress* outer = nullptr;
};
PassInProgress* s_pass = nullptr;

// The room a set's copy is made in, lent to the set while a pass walks its own array. Passes
// never nest in play, so one is enough to make changes during passes allocate nothing once it has
// grown to the largest set.
struct SpareRoom {
    std::vector<UpdateList::ManualUpdateable*> array;
    bool lent = false;
};

SpareRoom& Spare() {
    static SpareRoom spare;
    return spare;
}

std::vector<UpdateList::ManualUpdateable*> LendSpare() {
    Spare().lent = true;
    return std::move(Spare().array);
}

void KeepAsSpare(std::vector<UpdateList::ManualUpdateable*>&& array) {
    SpareRoom& spare = Spare();
    if (array.capacity() > spare.array.capacity()) spare.array = std::move(array);
    spare.lent = false;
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
        if (pass->detached)
            for (int i = 0; i < pass->count; ++i)
                if (pass->entries[i] == this) pass->entries[i] = nullptr;
}

UpdateList::UpdateListSet::UpdateListSet() {
    // Room for a few members from the start: a small set (the shots in flight, say) then never
    // grows its lists in play when its few members come and go.
    constexpr size_t c_firstRoom = 8;
    m_members.reserve(c_firstRoom);
    m_memberSlots.reserve(c_firstRoom);
    m_freeSlots.reserve(c_firstRoom);
    LiveSets().push_back(this);
}

UpdateList::UpdateListSet::~UpdateListSet() {
    if (s_pass) {  // a pass of this set in progress goes on without it
        DetachFromPass();
        for (PassInProgress* pass = s_pass; pass; pass = pass->outer)
            if (pass->set == this) pass->set = nullptr;
    }
    m_updateListCheck.ForEachKey([](ManualUpdateable* member) {
        if (member) --member->m_setMemberships;
    });
    auto& sets = LiveSets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

void UpdateList::UpdateListSet::DetachFromPass() {
    // Passes of one set that share an array leave it to the outermost of them, which ends last.
    PassInProgress* owner = nullptr;
    for (PassInProgress* pass = s_pass; pass; pass = pass->outer)
        if (pass->set == this && !pass->detached) {
            pass->detached = true;
            owner = pass;
        }
    if (!owner) return;
    std::vector<ManualUpdateable*> copy = LendSpare();
    copy.assign(m_members.begin(), m_members.end());
    m_members.swap(copy);
    owner->walked = std::move(copy);  // the walked array itself: its entries stay where they are
}

void UpdateList::UpdateListSet::Add(ManualUpdateable* mu) {
    if (m_updateListCheck.Contains(mu)) return;
    if (s_pass) DetachFromPass();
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
        // Nor does the copy a change during a pass makes (while lent, the spare comes back after).
        SpareRoom& spare = Spare();
        if (!spare.lent && spare.array.capacity() < m_members.capacity()) spare.array.reserve(m_members.capacity());
    }
    m_updateListCheck.Insert(mu, slot);
    if (mu) ++mu->m_setMemberships;
    ++m_numInList;
}

void UpdateList::UpdateListSet::Remove(ManualUpdateable* mu) {
    if (!m_updateListCheck.Contains(mu)) return;
    if (s_pass) DetachFromPass();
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
    PassInProgress pass{this, m_members.data(), static_cast<int>(m_members.size()), false, {}, s_pass};
    s_pass = &pass;
    struct EndPass {
        PassInProgress& pass;
        ~EndPass() {
            s_pass = pass.outer;
            if (pass.walked.capacity() == 0) return;  // not changed, or another pass owns the array
            if (pass.set) {
                std::vector<ManualUpdateable*>& changed = pass.set->m_members;
                pass.walked.assign(changed.begin(), changed.end());
                changed.swap(pass.walked);
            }
            KeepAsSpare(std::move(pass.walked));
        }
    } end{pass};

    ManualUpdateable* const* entries = pass.entries;
    for (int i = 0; i < pass.count; ++i) Tick(entries[i]);
}

UpdateList::Sets& UpdateList::s_sets() {
    // Created once, with the spare array, and kept for the whole run.
    static UpdateListSet sets[6];
    static Sets s{&sets[0], &sets[1], &sets[2], &sets[3], &sets[4], &sets[5]};
    (void)Spare();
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
