/*
 * Supplies the hint's text to the top-bar line base class and adds an optional time-out. The base
 * calls OnShown after showing the line, which starts a routine that ends in Withdraw.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismShowTopBarHint.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/screens/TopBarRequest.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismShowTopBarHint);

void AwayTeamMechanismShowTopBarHint::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedTextReference", m_namedTextReference);
    engine::Field(v, "m_onceOnly", m_onceOnly);
    engine::Field(v, "m_timeOutOptional", m_timeOutOptional);
    engine::Field(v, "m_turnOffWhenSwitchedOff", m_turnOffWhenSwitchedOff);
}

std::shared_ptr<TopBarRequest> AwayTeamMechanismShowTopBarHint::Build() const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    PreProcessedStringPtr text = catalogue ? catalogue->GetNamedText(m_namedTextReference) : nullptr;
    return TopBarRequest::Standard(text ? text : PreProcessedString::Missing(), nullptr, "", 1.0f, 0.0f, 0.0f, 5);
}

// A hint shown again after a withdrawal gets its full time-out, not what was left of the last one.
void AwayTeamMechanismShowTopBarHint::OnShown() {
    // With a time-out of 10, a hint shown at 0, withdrawn at 4 and shown again at 6 would go at 10
    // if the old wait kept running; stopping it gives 16.
    if (m_timeOut != 0) StopRoutine(m_timeOut);
    m_timeOut = m_timeOutOptional != 0.0f ? StartRoutine(TimeOut()) : 0;
}

engine::Routine AwayTeamMechanismShowTopBarHint::TimeOut() {
    co_await engine::WaitSeconds(m_timeOutOptional);
    // Does nothing if an off has already taken the hint down.
    Withdraw();
}
