// Shows the first code of a code source (a code written on a console in the ship, say) on the
// display sized for it: two, three, or four and more symbols. Nothing shows without a code.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class HackCodeDisplay;
class HackCodeSource;

class HackCodeDisplayFromSource : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Handle<HackCodeSource> m_source;
    engine::Handle<HackCodeDisplay> m_code2;
    engine::Handle<HackCodeDisplay> m_code3;
    engine::Handle<HackCodeDisplay> m_code4;
};
