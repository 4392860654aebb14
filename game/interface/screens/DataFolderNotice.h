// Tells the player in a window, once, that nothing of this run will be kept when the storage
// cannot be written (a read-only data folder): a one-button popup once start-up is done and the
// first scene is in. Headless, the storage's one warning line at start-up is the notice. Play goes
// on either way.
#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class DataFolderNotice : public engine::Component {
public:
    void Start() override;
    bool WasShown() const { return m_shown; }

private:
    engine::Routine WaitAndTell();
    bool m_shown = false;
};
