// One camera of the ship upgrade screen, named for the slot it frames (or for another view, such
// as the custom colour popup's "CustomLiveryColours"). The screen switches to it by that name.
#pragma once

#include <string>

#include "engine/core/Component.h"

class ShipUpgradeCameraReference : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    const std::string& GetUpgradeReference() const { return m_upgradeReference; }

    std::string m_upgradeReference;
};
