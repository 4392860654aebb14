// A save container of one record type: owns the record in memory (GetData) and loads, saves and
// creates its file through the work shared by all containers. Derived containers name the file
// and add their rules.
#pragma once

#include <memory>

#include "game/frame/persistence/GenericSaveDataContainerBase.h"

template <class T>
class GenericSaveDataContainer : public GenericSaveDataContainerBase {
public:
    // The record in memory, or nullptr before the first load or creation that stored one.
    T* GetData() const { return static_cast<T*>(GetRecord()); }

protected:
    std::unique_ptr<GenericDataSaveable> MakeRecord() const override { return std::make_unique<T>(); }
};
