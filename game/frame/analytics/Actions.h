// The usage events the game reports. The wire names the analytics client starts with come from
// DefaultWireName; the client's table may replace them.
#pragma once

#include <string>

enum class Actions {
    ApplicationOpened,
    ApplicationBackgrounded,
    ApplicationClosed,
    ApplicationInstalled,
    GameCompleted,
    // Never sent: every track call drops it.
    Debugging,
};

std::string DefaultWireName(Actions action);
