// The record of the installation rather than of a campaign (options, achievement statistics,
// completion), written to the system file only when marked changed. So far only what its
// container needs: the changed mark, the new-record and upgrade hooks and CopyBase, with which
// data from a newer build's file is carried into new data.
#pragma once

#include "game/frame/persistence/GenericDataSaveable.h"

class SystemData : public GenericDataSaveable {
public:
    bool IsDirty() const { return m_isDirty; }
    void ClearDirtyFlag() { m_isDirty = false; }

    void SetUpNew() override;
    void Upgrade(int32_t fromVersion, int32_t toVersion) override {}
    // Takes over the kept part of `from`, then marks this record changed.
    void CopyBase(SystemData& from);

protected:
    void VisitRecordFields(SaveFieldVisitor& v) override {}
    void SetDirty() { m_isDirty = true; }

private:
    bool m_isDirty = false;  // not saved
};
