// Three stacked bars for one crew member: health, then what lack of oxygen and radiation took from
// it, each a share of the starting health. A member who is down or dead shows three empty bars.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
class IProgressBar;

class CrewDetailsCharacterHealthStatus : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetUp(CharacterAvatar* avatar);

    engine::Handle<IProgressBar> m_healthBar;
    engine::Handle<IProgressBar> m_radiationBar;
    engine::Handle<IProgressBar> m_oxygenBar;
    engine::Handle<CharacterAvatar> m_avatar;
};
