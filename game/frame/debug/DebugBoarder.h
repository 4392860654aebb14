// The boarder debug tool's settings: the boarder templates it offers and where they appear.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
}

class DebugBoarder : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::Template*> m_boarderTemplates;  // templates are assets: they live for the whole run
    engine::Handle<engine::Transform> m_spawnPosition;
};
