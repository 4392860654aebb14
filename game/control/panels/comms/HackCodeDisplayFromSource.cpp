/*
 * Draws the source's code once, in Start, by picking one of three displays by the code's length; a
 * later change in the source is not followed.
 */
#include "game/control/panels/comms/HackCodeDisplayFromSource.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/comms/HackCodeDisplay.h"
#include "game/ship/hacking/HackCodeSource.h"

VX_REGISTER_COMPONENT(HackCodeDisplayFromSource);

void HackCodeDisplayFromSource::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_source", m_source);
    engine::Field(v, "m_code2", m_code2);
    engine::Field(v, "m_code3", m_code3);
    engine::Field(v, "m_code4", m_code4);
}

void HackCodeDisplayFromSource::Start() {
    // All three are cleared because at most one is drawn on below.
    for (const auto* display : {&m_code2, &m_code3, &m_code4})
        if (HackCodeDisplay* d = display->Get()) d->Clear();
    const HackCodeSource* source = m_source.Get();
    const HackLanguage::HackCode* code = source ? source->GetDisplayableCode(0) : nullptr;
    if (!code) return;
    const size_t length = code->GetCode().size();
    // Any length but 2 or 3 goes to m_code4, so five symbols do too.
    HackCodeDisplay* display = length == 2 ? m_code2.Get() : length == 3 ? m_code3.Get() : m_code4.Get();
    if (display) display->ShowCode(code, false);
}
