// The enemy spawning debug tool's settings: one template for each kind of enemy ship it offers.
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class Template;
}

class DebugSpawnEnemy : public engine::Component {
public:
    static constexpr size_t c_enemyShipKinds = 19;

    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::array<engine::Template*, c_enemyShipKinds> m_enemyShipTemplates{};  // assets: alive for the whole run
};
