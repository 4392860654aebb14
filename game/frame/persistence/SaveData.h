// The record of one campaign save slot. So far only what its container needs: the base record's
// version, content list and save time, and the new-record and upgrade hooks. Its own members go
// into VisitRecordFields, in declaration order, ahead of the base's.
#pragma once

#include "game/frame/persistence/GenericDataSaveable.h"

class SaveData : public GenericDataSaveable {
public:
    void SetUpNew() override {}
    void Upgrade(int32_t fromVersion, int32_t toVersion) override {}

protected:
    void VisitRecordFields(SaveFieldVisitor& v) override {}
};
