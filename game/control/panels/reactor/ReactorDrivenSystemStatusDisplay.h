// The pip row of one reactor-driven system: a pip per unit of its maximum, full for each active
// unit (overdrive look for a boost unit, locked look while the system is locked), empty for the
// rest, and the system's icon and routing lines lit while any unit powers it. It keeps the
// system's unit list in display order, which is the order the allocator takes units in.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine
class LayoutGrid;
class ReactorDrivenSystem;
class ReactorPowerUnitDisplay;

class ReactorDrivenSystemStatusDisplay : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Shows another system than the indexed one; its pips join the existing ones.
    void SetOverrideSystem(ReactorDrivenSystem* system);
    ReactorDrivenSystem* GetSystem() const { return m_thisSystem.Get(); }
    const std::vector<engine::Handle<ReactorPowerUnitDisplay>>& GetPips() const { return m_currentPowerUnits; }

    int m_systemIndex = -1;
    engine::Template* m_pipTemplate = nullptr;
    engine::Handle<LayoutGrid> m_layoutGrid;
    engine::Handle<engine::Sprite> m_iconSprite;
    std::string m_spriteNameEnabled;
    std::string m_spriteNameDisabled;
    std::vector<engine::Handle<engine::Sprite>> m_routingSprites;
    engine::Color m_routingEnabledColour{1, 1, 1, 1};
    engine::Color m_routingDisabledColour{0.4f, 0.4f, 0.4f, 1};
    engine::Handle<ReactorDrivenSystem> m_thisSystem;
    std::vector<engine::Handle<ReactorPowerUnitDisplay>> m_currentPowerUnits;

private:
    void CreatePips(int count);
};
