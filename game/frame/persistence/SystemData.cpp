#include "game/frame/persistence/SystemData.h"

void SystemData::SetUpNew() { SetDirty(); }

void SystemData::CopyBase(SystemData& from) { SetDirty(); }
