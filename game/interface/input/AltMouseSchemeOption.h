// The player's alternate mouse clicks option as the input roads read it: the system data's
// m_useAltMouseClicks while the system data is loaded, else off.
#pragma once

class AltMouseSchemeOption {
public:
    static bool IsOn();
};
