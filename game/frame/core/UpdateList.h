// The game's own tick sets: six process-wide sets of objects ticked once per frame, per fixed
// step or after the frame, besides the engine's per-component calls. A pass ticks the members it
// began with, so members may join or leave any set from inside a tick; the change applies to the
// next pass (the first change gives the set a copy to change, and the pass walks on over the
// original). A tick that throws costs that member this one tick. Main thread only; passes never
// nest.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/core/MemberSlotTable.h"

class UpdateList : public engine::Component {
public:
    // Everything a tick set ticks. Leaves every set when destroyed, so a set never holds a
    // dangling member (components still leave on disable, as callers expect).
    class ManualUpdateable {
    public:
        virtual ~ManualUpdateable();
        virtual void Tick() = 0;

    private:
        friend class UpdateList;
        int m_setMemberships = 0;
    };

    // One tick set. Members are visited in slot order: joining reuses the most recently freed
    // slot, else appends; an emptied set starts numbering again from the first slot.
    class UpdateListSet {
    public:
        UpdateListSet();
        ~UpdateListSet();
        UpdateListSet(const UpdateListSet&) = delete;
        UpdateListSet& operator=(const UpdateListSet&) = delete;

        void Add(ManualUpdateable* mu);
        void Remove(ManualUpdateable* mu);
        void DoUpdate();
        bool Contains(ManualUpdateable* mu) const { return m_updateListCheck.Contains(mu); }
        int GetCount() const { return m_numInList; }
        // Members in the order a pass visits them.
        std::vector<ManualUpdateable*> GetMembersInOrder() const;

    private:
        friend class UpdateList;
        // Called before any change: a pass of this set in progress keeps the array it walks.
        void DetachFromPass();
        // The members in slot order, packed: freed slots leave no gap for a pass to walk, so a
        // set that lost half its members costs what a full one of the same size does. A member
        // may be null (an empty entry); m_memberSlots holds each one's slot.
        MemberSlotTable<ManualUpdateable> m_updateListCheck;  // member -> slot
        std::vector<ManualUpdateable*> m_members;
        std::vector<uint32_t> m_memberSlots;
        uint32_t m_slotCount = 0;           // slots handed out since the set was last empty
        std::vector<uint32_t> m_freeSlots;  // last freed first
        int m_numInList = 0;
    };

    static void RegisterUpdate(ManualUpdateable* mu) { RegisterUpdate(*s_sets().m_updateList, mu); }
    static void DeregisterUpdate(ManualUpdateable* mu) { DeregisterUpdate(*s_sets().m_updateList, mu); }
    static void RegisterFixedEarlyUpdate(ManualUpdateable* mu) { RegisterUpdate(*s_sets().m_fixedUpdateEarlyList, mu); }
    static void DeregisterFixedEarlyUpdate(ManualUpdateable* mu) {
        DeregisterUpdate(*s_sets().m_fixedUpdateEarlyList, mu);
    }
    static void RegisterFixedUpdate(ManualUpdateable* mu) { RegisterUpdate(*s_sets().m_fixedUpdateList, mu); }
    static void DeregisterFixedUpdate(ManualUpdateable* mu) { DeregisterUpdate(*s_sets().m_fixedUpdateList, mu); }
    static void RegisterFixedUpdateSyncOnly(ManualUpdateable* mu) {
        RegisterUpdate(*s_sets().m_fixedUpdateListOnlyIfUpdated, mu);
    }
    static void DeregisterFixedUpdateSyncOnly(ManualUpdateable* mu) {
        DeregisterUpdate(*s_sets().m_fixedUpdateListOnlyIfUpdated, mu);
    }
    static void RegisterLateUpdate(ManualUpdateable* mu) { RegisterUpdate(*s_sets().m_lateUpdateList, mu); }
    static void DeregisterLateUpdate(ManualUpdateable* mu) { DeregisterUpdate(*s_sets().m_lateUpdateList, mu); }
    static void RegisterLateLateUpdate(ManualUpdateable* mu) { RegisterUpdate(*s_sets().m_lateLateUpdateList, mu); }
    static void DeregisterLateLateUpdate(ManualUpdateable* mu) { DeregisterUpdate(*s_sets().m_lateLateUpdateList, mu); }

    static void DoUpdate(UpdateListSet& uls) { uls.DoUpdate(); }
    static void DoLateLateUpdate() { s_sets().m_lateLateUpdateList->DoUpdate(); }

    // The six static sets, created on first use.
    struct Sets {
        UpdateListSet* m_updateList;
        UpdateListSet* m_lateUpdateList;
        UpdateListSet* m_fixedUpdateEarlyList;
        UpdateListSet* m_fixedUpdateList;
        UpdateListSet* m_fixedUpdateListOnlyIfUpdated;
        UpdateListSet* m_lateLateUpdateList;
    };
    static const Sets& GetSets() { return s_sets(); }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    static void RegisterUpdate(UpdateListSet& uls, ManualUpdateable* mu) { uls.Add(mu); }
    static void DeregisterUpdate(UpdateListSet& uls, ManualUpdateable* mu) { uls.Remove(mu); }
    static Sets& s_sets();

    bool m_normalUpdateHasRun = false;
};

// Drives the late-late set; its late call runs after every other component's late call.
class UpdateListRunLate : public engine::Component {
public:
    void LateUpdate() override { UpdateList::DoLateLateUpdate(); }
};
