// Shows exactly one of a scene's pages at a time, by name, through the animated activation (screens
// with activators play their show and hide). There is no history: a page that leads elsewhere
// names its target page itself. At creation every page is switched off at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class GameObject;
}
class UIScreen;

class UIScreenManager : public OstervaineCommon::Singleton<UIScreenManager> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Shows every page of that name and hides all others; answers the object of the last matching
    // page in list order, or nullptr (every page hidden) when none matches.
    engine::GameObject* ShowScreen(const UIScreen& screen);
    engine::GameObject* ShowScreen(const std::string& screenName);
    bool IsScreenActive(const UIScreen& screen) const;
    bool IsScreenActive(const std::string& screenName) const;
    void ShowNoScreen();

    void SetScreens(std::vector<UIScreen*> screens);

private:
    std::vector<engine::Handle<UIScreen>> m_displayableScreens;
};
