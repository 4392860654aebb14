#include "game/interface/AltMouseSchemeOption.h"

// The system data record does not carry the option yet; until it does, the option reads off, as
// it does while no system data is loaded.
bool AltMouseSchemeOption::IsOn() { return false; }
