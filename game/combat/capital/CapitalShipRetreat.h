// What the loss of a capital ship does to the enemies still about: every enemy ship whose
// behaviour allows it turns and flees.
#pragma once

namespace CapitalShipRetreat {
void SendEnemiesFleeing();
}
