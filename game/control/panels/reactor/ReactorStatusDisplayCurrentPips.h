// The reactor's own pool of units as pips: full for a free active unit (overdrive look for a boost
// unit), empty for one whose power a system uses, knocked out for an inactive one. Ten units or
// more split into two columns, the block shifted to keep it centred; nothing shows while the
// reactor is damaged past normal. It keeps the reactor's unit list in display order, which the
// allocator walks when it moves units.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Sprite;
class Template;
class Transform;
}  // namespace engine
class LayoutGrid;
class ReactorPowerUnitDisplay;
class ShipReactor;

class ReactorStatusDisplayCurrentPips : public engine::Component {
public:
    static constexpr int c_twoColumnsFrom = 10;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // How many of `units` each column shows.
    static void SplitColumns(int units, int& firstColumn, int& secondColumn);
    // The reactor shown: the player ship's unless one is given (tests, code-built screens).
    ShipReactor* GetReactor() const;

    engine::Template* m_pipTemplate = nullptr;
    engine::Handle<LayoutGrid> m_layoutGrid1;
    engine::Handle<LayoutGrid> m_layoutGrid2;
    engine::Handle<engine::Transform> m_movementTransform;
    engine::Vector3 m_offsetForTwoGrids{-12.0f, 0.0f, 0.0f};
    engine::Handle<engine::Sprite> m_reactorSprite;
    std::string m_reactorSpriteOK;
    std::string m_reactorSpriteAlert;
    std::vector<engine::Handle<ReactorPowerUnitDisplay>> m_createdPowerUnitsColumn1;
    std::vector<engine::Handle<ReactorPowerUnitDisplay>> m_createdPowerUnitsColumn2;
    engine::Handle<ShipReactor> m_reactorOverride;

private:
    bool Fill(std::vector<engine::Handle<ReactorPowerUnitDisplay>>& column, LayoutGrid* grid, int count);
};
