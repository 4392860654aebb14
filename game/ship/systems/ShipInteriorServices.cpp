/*
 * Forwards the ship's speech and reactor explosion requests to whichever scene object handles
 * them, looked up afresh on each call. Speech with no receiver is dropped silently, while an
 * explosion request still runs its callback, so a caller waiting on it can carry on.
 */
#include "game/ship/systems/ShipInteriorServices.h"

#include "engine/core/Runtime.h"
#include "game/ship/reactor/PlayerShipReactorExplode.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"
#include "game/ship/systems/SpeechExternalTrigger.h"

// The ship's own triggers are values of the crew's speech events.
static_assert(static_cast<int>(ShipSpeechTrigger::OnReactorTakeDamage) ==
              static_cast<int>(SpeechExternalTrigger::OnReactorTakeDamage));
static_assert(static_cast<int>(ShipSpeechTrigger::ReactorSubcritical) ==
              static_cast<int>(SpeechExternalTrigger::ReactorSubcritical));
static_assert(static_cast<int>(ShipSpeechTrigger::ReactorVerySubcritical) ==
              static_cast<int>(SpeechExternalTrigger::ReactorVerySubcritical));
static_assert(static_cast<int>(ShipSpeechTrigger::ReactorCritical) ==
              static_cast<int>(SpeechExternalTrigger::ReactorCritical));
static_assert(static_cast<int>(ShipSpeechTrigger::EnemyBoarderAttackingSystem) ==
              static_cast<int>(SpeechExternalTrigger::EnemyBoarderAttackingSystem));
static_assert(static_cast<int>(ShipSpeechTrigger::SystemUnreliable) ==
              static_cast<int>(SpeechExternalTrigger::SystemUnreliable));

// The cast keeps the number and changes only the enum type, so it relies on the assertions above:
// a new ship trigger needs the same value in both enums and its own assertion.
void ShipInteriorServices::RaiseSpeechTrigger(ShipSpeechTrigger trigger, const std::string& text) {
    ShipSpeechTriggers* triggers = ShipSpeechTriggers::Find();
    if (!triggers) return;
    triggers->RaiseShipTrigger(static_cast<SpeechExternalTrigger>(trigger), text);
}

// Lines match by exact, case-sensitive text; an unknown line says nothing and reports nothing.
void ShipInteriorServices::ShipComputerSpeech(const std::string& line) {
    ShipComputerSpeechHooks* computer = ShipComputerSpeechHooks::Instance();
    if (!computer) return;
    if (line == "SubCritical")
        computer->DoSubCritical();
    else if (line == "Critical")
        computer->DoCritical();
    else if (line == "ShieldSystem")
        computer->DoShieldSystem();
    else if (line == "OxygenSystem")
        computer->DoOyxgenSystem();
    else if (line == "GravitySystem")
        computer->DoGravitySystem();
}

// With no active explosion object the callback runs before this returns, so it must not be empty:
// calling an empty std::function throws. Otherwise the callback is handed over to the explosion.
void ShipInteriorServices::ExplodeReactor(std::function<void()> onFinished) {
    if (PlayerShipReactorExplode* explode = engine::SceneSlot<PlayerShipReactorExplode>::FindActive())
        explode->Explode(std::move(onFinished));
    else
        onFinished();
}
