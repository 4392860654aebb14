// The mess hall's campaign statistics: eight lines, each a text with the campaign's figure, that
// appear one per frame after a second, separated, each shown a little later than the one before.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Template;
}
class LayoutController;
class SaveData;

class StatsDisplayText : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    // Queues a line; lines are made from the queue once the start delay has run out.
    void AddItem(ProcessedStringPtr text);
    void AddItemReal(const ProcessedStringPtr& text);
    void AddSeperator();

    // The campaign's lines: each a text key with its figure, in the order they are shown.
    static std::vector<std::pair<std::string, int>> StatisticLines(SaveData& save, int startingCredits);

    engine::Template* m_textTemplate = nullptr;
    engine::Template* m_separatorTemplate = nullptr;
    engine::Handle<LayoutController> m_layout;
    float m_customActivateDelay = 0.05f;
    float m_activateDelay = 0.0f;
    int m_index = 0;

private:
    engine::GameObject* Create(engine::Template* from);

    float m_timeBeforeCreate = 0.0f;
    std::deque<ProcessedStringPtr> m_toCreate;
};
