// Test support: a mission hub that records what the ship's touchables ask of it, installed as the
// hub for its lifetime, and a character that stands anywhere and counts cleared progress.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ship/interaction/InteractiveItem.h"
#include "game/ship/interaction/ShipInteractionHub.h"
#include "game/ship/stations/Station.h"

namespace ship_test {

// Has no position converter, and its station is whatever the test puts in m_station; an empty
// handle reads as no station.
class TestUser : public InteractiveItemUser {
public:
    PositionConverter* GetPositionConverter() const override { return nullptr; }
    Station* GetCurrentStation() const override { return m_station.Get(); }
    // The count rises even when progress is already zero, so a test can tell a repeated clear from
    // none at all.
    void ClearActionProgress() override {
        m_progress = 0.0f;
        ++m_progressCleared;
    }
    float m_progress = 0.0f;
    int m_progressCleared = 0;
    engine::Handle<Station> m_station;
};

// Selection is driven by m_selected, which the test fills. Requests are logged in order as short
// strings in m_calls, with the details of paths kept in separate fields.
class TestHub : public ShipInteractionHub {
public:
    // The finder is a plain static function that carries no object, so the instance is reached
    // through s_current. What SetFinder returns is kept and handed back to it in the destructor.
    TestHub() : m_previous(SetFinder(&Current)) { s_current = this; }
    ~TestHub() override {
        SetFinder(m_previous);
        s_current = nullptr;
    }

    void RegisterInteractive(InteractiveItem& item) override {
        m_items.push_back(&item);
        m_calls.push_back("Register " + item.GetGameObject().GetName());
    }
    // std::erase drops every entry equal to this address, so an item registered twice is gone
    // after one removal. The call is logged even if the item was not in the list.
    void RemoveInteractive(InteractiveItem& item) override {
        std::erase(m_items, &item);
        m_calls.push_back("Remove " + item.GetGameObject().GetName());
    }
    // The item is ignored: whoever is selected is the relevant character, and null comes back when
    // nobody is.
    InteractiveItemUser* GetRelevantInteractionCrewCharacter(const InteractiveItem&) override {
        return m_selected.Get();
    }
    bool HasSelectedCrewMember() const override { return static_cast<bool>(m_selected); }
    // The null test matters because an empty m_selected also yields null, and without it a null
    // character would count as selected.
    bool IsSelectedCrewCharacter(const InteractiveItemUser* character) const override {
        return character != nullptr && character == m_selected.Get();
    }
    void DeselectActiveCharacter() override {
        m_calls.push_back("Deselect");
        m_selected.Reset();
    }
    void DoShowPath(const PathRequest& request) override {
        m_paths.push_back(request);
        m_calls.push_back(request.flash ? "ShowPath flash" : "ShowPath");
    }
    void HidePathPreview() override { m_calls.push_back("HidePath"); }
    // Only the latest character and target are kept. Hiding the second path does not clear them,
    // so they still show who had it last.
    void ShowSecondPath(InteractiveItemUser& character, const engine::Vector3& target, NavMeshArea*,
                        const engine::Vector3&) override {
        m_secondPathFor = &character;
        m_secondPathTarget = target;
        m_calls.push_back("ShowSecondPath");
    }
    void HideSecondPathPreview() override { m_calls.push_back("HideSecondPath"); }
    engine::GameObject* GetPlayerShipSystemsObject() const override { return m_ship.Get(); }

    // The calls since the last look.
    std::vector<std::string> TakeCalls() {
        // Swapping with an empty list hands over the log and leaves m_calls empty, so the next
        // look sees new calls only. m_items and m_paths are not touched.
        std::vector<std::string> calls;
        calls.swap(m_calls);
        return calls;
    }

    std::vector<InteractiveItem*> m_items;
    std::vector<std::string> m_calls;
    std::vector<PathRequest> m_paths;
    engine::Handle<InteractiveItemUser> m_selected;
    engine::Handle<engine::GameObject> m_ship;
    InteractiveItemUser* m_secondPathFor = nullptr;
    engine::Vector3 m_secondPathTarget;

private:
    static ShipInteractionHub* Current() { return s_current; }
    static inline TestHub* s_current = nullptr;
    Finder m_previous;
};

}  // namespace ship_test
