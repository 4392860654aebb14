// Test support for crew speech: a runtime with the speech queue, a stand-in for the mission's crew
// (records, health, roles, stations, speaking marks) and a stand-in top bar whose shown request a
// test sets. Frames are stepped in real seconds at the runtime's time scale.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/speech/SpeechCrewServices.h"
#include "game/crew/speech/SpeechPrioritiser.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/interface/screens/TopBarRequest.h"

// Lets speech tests run the real SpeechPrioritiser against crew and top bar data that the test
// controls. SpeechTestWorld puts this crew, the optional top bar and the prioritiser on one
// services object, and AddCrew appends a character with its Member here. Queries from the
// prioritiser are answered by looking the avatar up in that list, so a change a test makes through
// Of shows in the next query. Run then steps the frames in which speech advances.
class FakeSpeechCrew : public engine::Component, public SpeechCrewServices {
public:
    // The defaults describe a healthy engineer with no secondary role, at no station and not
    // speaking, so a test sets only what it is about.
    struct Member {
        std::unique_ptr<CrewMemberData> record;
        SpeakerHealth health = SpeakerHealth::Normal;
        std::string primary = "CrewRole_Engineer";
        std::string secondary;
        std::optional<ShipStations::StationType> station;
        bool speaking = false;
    };

    std::vector<CharacterAvatar*> GetSpawnedCrew() const override {
        std::vector<CharacterAvatar*> out;
        for (const auto& [avatar, member] : m_order) out.push_back(avatar.Get());
        return out;
    }
    bool IsCrewMember(const CharacterAvatar* avatar) const override { return Find(avatar) != nullptr; }
    CrewMemberData* GetCrewMemberData(const CharacterAvatar* avatar) const override {
        const Member* m = Find(avatar);
        return m ? m->record.get() : nullptr;
    }
    // Matches the record by address, not by name or contents, so a copy of a crew member's record
    // finds nobody and gives null.
    CharacterAvatar* GetCrewFor(const CrewMemberData* crewman) const override {
        for (const auto& [avatar, member] : m_order)
            if (member->record.get() == crewman) return avatar.Get();
        return nullptr;
    }
    SpeakerHealth GetHealth(const CharacterAvatar* avatar) const override {
        const Member* m = Find(avatar);
        // An avatar that was never added counts as dead, not as normal.
        return m ? m->health : SpeakerHealth::Dead;
    }
    std::string GetPrimaryRoleType(const CharacterAvatar* a) const override { return Find(a) ? Find(a)->primary : ""; }
    std::string GetSecondaryRoleType(const CharacterAvatar* a) const override {
        return Find(a) ? Find(a)->secondary : "";
    }
    std::optional<ShipStations::StationType> GetCurrentStationType(const CharacterAvatar* a) const override {
        return Find(a) ? Find(a)->station : std::nullopt;
    }
    void MarkAsSpeaking(CharacterAvatar* avatar, bool speaking) override {
        // Marks for an avatar outside the list are ignored. For the others the flag is kept so a
        // test can read who was marked.
        if (Member* m = Find(avatar)) m->speaking = speaking;
    }

    // Linear search shared by the queries above. It is const yet returns a Member that can be
    // changed, which MarkAsSpeaking and Of depend on.
    Member* Find(const CharacterAvatar* avatar) const {
        for (const auto& [a, member] : m_order)
            if (a.Get() == avatar) return member.get();
        return nullptr;
    }

    // Keeps the order in which crew were added, which is the order GetSpawnedCrew reports. Members
    // are heap allocated, so references from Of stay valid as crew are added.
    std::vector<std::pair<engine::Handle<CharacterAvatar>, std::unique_ptr<Member>>> m_order;
};

// Records what is registered and removed but never picks a request to show: a registered request
// counts as shown only once the test assigns it to m_shown.
class FakeTopBar : public engine::Component, public TopBarRequestQueue {
public:
    void RegisterRequest(const TopBarRequestPtr& request) override { m_registered.push_back(request); }
    void RemoveRequest(const TopBarRequestPtr& request) override {
        // Removal is logged even for a request that was not registered, and it leaves m_shown
        // alone, so a test clears that itself.
        std::erase(m_registered, request);
        m_removed.push_back(request);
    }
    const TopBarRequest* GetCurrentlyShownRequest() const override { return m_shown.get(); }

    TopBarRequestPtr m_shown;
    std::vector<TopBarRequestPtr> m_registered;
    std::vector<TopBarRequestPtr> m_removed;
};

class SpeechTestWorld {
public:
    // Without the stand-in top bar a test brings its own.
    explicit SpeechTestWorld(bool withFakeTopBar = true) {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        engine::SharedRandom::InitState(7);
        services = runtime.CreateGameObject("Speech", scene);
        // Crew and top bar are added before the prioritiser, so both are already on the object
        // when it is created.
        crew = services->AddComponent<FakeSpeechCrew>();
        if (withFakeTopBar) topBar = services->AddComponent<FakeTopBar>();
        prioritiser = services->AddComponent<SpeechPrioritiser>();
    }

    // A healthy player crew member of that primary role, standing at `position`; Of() changes the rest.
    CharacterAvatar* AddCrew(const std::string& first, const std::string& primary = "CrewRole_Engineer",
                             engine::Vector3 position = {}) {
        engine::GameObject* object = runtime.CreateGameObject(first, scene);
        object->GetTransform().SetPosition(position);
        auto* avatar = object->AddComponent<CharacterAvatar>();
        auto member = std::make_unique<FakeSpeechCrew::Member>();
        member->primary = primary;
        member->record = std::make_unique<CrewMemberData>();
        member->record->SetName(first, "Testman");
        crew->m_order.emplace_back(avatar, std::move(member));
        return avatar;
    }
    // The avatar must come from AddCrew, because the lookup result is dereferenced without a
    // check. Record and Speaking go through here and need the same.
    FakeSpeechCrew::Member& Of(CharacterAvatar* avatar) { return *crew->Find(avatar); }
    CrewMemberData* Record(CharacterAvatar* avatar) { return Of(avatar).record.get(); }
    SpeechPrioritiser::SpeechRequestPtr Speaking(CharacterAvatar* avatar) {
        return prioritiser->GetCurrentSpeechFor(Record(avatar));
    }

    // Real seconds in frames of `frame` seconds.
    void Run(double seconds, double frame = 0.1) {
        // Rounds to whole frames: 0.28 seconds at 0.1 per frame runs 3 frames, so 0.3 seconds
        // pass.
        int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) runtime.Step(frame);
    }
    void SetTimeScale(double scale) { engine::Time::SetTimeScale(scale); }

    // Declared ahead of the runtime, so the audio layer exists before any component does and is
    // destroyed after the runtime.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    engine::GameObject* services = nullptr;
    FakeSpeechCrew* crew = nullptr;
    FakeTopBar* topBar = nullptr;
    SpeechPrioritiser* prioritiser = nullptr;
};
