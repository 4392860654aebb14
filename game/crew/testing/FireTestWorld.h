// A little ship for fire tests: a row-by-column grid of 1-unit squares (square (x, z) centred at
// (x, 0, z)) in one room, an object pool with a fire template, and the fire manager, whose user
// statistics and outbreaks are recorded. Pieces tick through Tick, so time is exact.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/fire/FireInteractive.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireDamageCollider.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/frame/pools/PoolManager.h"
#include "game/ship/rooms/FireEffectController.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"

namespace fire_test {

class FireTestWorld {
public:
    // The content library is opened and handed to the runtime before the first object is created.
    explicit FireTestWorld(int columns = 5, int rows = 5, bool withAir = true) : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        ship = runtime.CreateGameObject("Ship");
        pools = runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();

        engine::GameObject* roomObject = runtime.CreateGameObject("Room", nullptr, ship);
        room = roomObject->AddComponent<ShipRoomArea>();
        // Without air both `air` and the room's m_atmosphere stay null. With it the room starts
        // full: 1 remaining out of a volume of 1.
        if (withAir) {
            air = roomObject->AddComponent<ShipRoomAtmosphere>();
            air->m_roomVolume = 1.0f;
            air->m_roomVolumeRemaining = 1.0f;
            room->m_atmosphere = air;
        }

        grid = runtime.CreateGameObject("TacticalGrid", nullptr, ship)->AddComponent<OnBoardCombatShipTacticalGrid>();
        // Squares are stored column by column, so (x, z) is at index x * rows + z; in a 5 by 5
        // grid, (2, 3) is at 13.
        for (int x = 0; x < columns; ++x)
            for (int z = 0; z < rows; ++z) {
                ShipGridSquare s;
                s.m_gridX = x;
                s.m_gridZ = z;
                s.m_shipLocalCentrePosition = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
                s.m_relatedRoom = room;
                grid->m_grid.push_back(s);
            }
        grid->m_gridSpaceSize = 1.0f;
        grid->m_gridStartPositionShipLocal = {0, 0, 0};
        // The start is the centre of square (0, 0), while the end is the outer edge of the last
        // one: five columns have centres from 0 to 4 and end at 4.5.
        grid->m_gridEndPositionShipLocal = {columns - 0.5f, 0, rows - 0.5f};
        // Cleared so that Initialise starts from the squares and limits filled in by hand above;
        // it must come after them.
        grid->m_isInitialised = false;
        grid->Initialise();

        fireTemplate = runtime.CreateGameObject("FirePiece");
        OnBoardFirePiece* piece = fireTemplate->AddComponent<OnBoardFirePiece>();
        piece->m_fireIncreaseAmount = 1.0f;  // full strength after 1 s
        piece->m_fireDecreaseOxygenSpeed = 1.0f;
        // Whole seconds are easy to count in ticks: with Run's 0.1 s frames, full strength takes
        // 10 frames and this time 20.
        piece->m_timeToSpawnOtherFire = 2.0f;
        piece->m_effectController = fireTemplate->AddComponent<FireEffectController>();
        piece->m_fireInteractive = fireTemplate->AddComponent<FireInteractive>();
        engine::GameObject* stand = runtime.CreateGameObject("Stand", nullptr, fireTemplate);
        // The place to stand is 0.8 units from the fire on its -z side: for an unturned fire at
        // (2, 0, 2) it is (2, 0, 1.2).
        stand->GetTransform().SetLocalPosition({0, 0, -0.8f});
        piece->m_fireInteractive->m_interactionStartPositions.emplace_back(stand->AddComponent<InteractionPosition>());
        OnBoardFireDamageCollider* volume = fireTemplate->AddComponent<OnBoardFireDamageCollider>();
        volume->m_fire = static_cast<IFire*>(piece);
        // Switched off once it is wired up, so the template itself does not act as a burning
        // piece.
        fireTemplate->SetActive(false);

        manager = runtime.CreateGameObject("FireManager", nullptr, ship)->AddComponent<OnBoardFireManager>();
        // The grid, the fire template and both recorders are in place before Initialise runs at
        // the end. The recorders capture `this`, so the world must stay where it was built.
        manager->m_onBoardGrid = grid;
        manager->m_fireFX = PoolTemplate(fireTemplate);
        manager->m_userStatisticSink = [this](const std::string& token) { ++userStats[token]; };
        // Counts outbreaks and keeps just the latest spotter; the square is not recorded.
        manager->OnFireOutbreak.Subscribe([this](ShipGridSquare* s, CharacterAvatar* spotter) {
            ++outbreaks;
            lastSpotter = spotter;
        });
        manager->Initialise();
    }

    // Pointers to one crew member's components, which belong to the runtime.
    struct Character {
        CharacterAvatar* avatar = nullptr;
        CharacterFireController* fire = nullptr;
        CharacterGraphics* graphics = nullptr;
        CharacterHealthState* health = nullptr;
        CharacterInMissionController* controller = nullptr;
        CharacterMovementController* movement = nullptr;
        InstructionRunner* runner = nullptr;
        // The running total of what OnTakeFireDamage reported; nothing here resets it.
        float damageTaken = 0.0f;
    };

    // A crew member at a world position facing +z, its runner ticked by hand unless `onUpdate`.
    Character& MakeCharacter(const std::string& name, engine::Vector3 position, bool onUpdate = false) {
        // Made without a parent, so the position is a world position. The ship is never moved from
        // its default place, so these coordinates match the grid's.
        engine::GameObject* o = runtime.CreateGameObject(name, nullptr, nullptr);
        o->GetTransform().SetPosition(position);
        auto c = std::make_unique<Character>();
        c->runner = o->AddComponent<InstructionRunner>();
        if (!onUpdate) c->runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        c->movement = o->AddComponent<CharacterMovementController>();
        c->health = o->AddComponent<CharacterHealthState>();
        c->controller = o->AddComponent<CharacterInMissionController>();
        PositionConverter* pc = o->AddComponent<PositionConverter>();
        c->avatar = o->AddComponent<CharacterAvatar>();
        // There is no crew template, so the links between avatar, components and member data are
        // set by hand. A component added here needs its link too, or the code under test finds it
        // null.
        c->avatar->m_instructionRunner = c->runner;
        c->avatar->m_characterMovement = c->movement;
        c->avatar->m_healthState = c->health;
        c->avatar->m_inMissionController = c->controller;
        c->avatar->m_positionConverter = pc;
        records.push_back(std::make_unique<CrewMemberData>());
        c->avatar->m_memberData = records.back().get();
        c->graphics = o->AddComponent<CharacterGraphics>();
        c->graphics->m_avatar = c->avatar;
        c->avatar->m_characterGraphics = c->graphics;
        c->fire = o->AddComponent<CharacterFireController>();
        c->fire->m_character = c->avatar;
        // The handler keeps this plain pointer. It stays good because the Character is on the
        // heap: moving the unique_ptr into the vector, or the vector growing, does not move the
        // object. The returned reference relies on the same thing.
        Character* raw = c.get();
        c->fire->OnTakeFireDamage.Subscribe([raw](float amount) { raw->damageTaken += amount; });
        characters.push_back(std::move(c));
        return *raw;
    }

    FireExtinguisher* MakeExtinguisher() {
        engine::GameObject* o = runtime.CreateGameObject("FireExtinguisher");
        CarryableItem* item = o->AddComponent<CarryableItem>();
        FireExtinguisher* e = o->AddComponent<FireExtinguisher>();
        e->m_carryable = item;
        return e;
    }

    // Puts the item in the character's hand, as picking it up would.
    void Give(Character& c, FireExtinguisher* e) {
        // The item is put in the hand before OnPickUp, so whatever that call does already finds it
        // carried.
        c.controller->SetCarriedItem(e->m_carryable.Get());
        e->OnPickUp(c.avatar);
    }

    // The spawned crew the manager asks for.
    void UseCharactersAsCrew() {
        // The list is read each time the manager asks, so characters made after this call are
        // included as well.
        manager->SetCrewSource([this](std::vector<CharacterAvatar*>& out) {
            for (const auto& c : characters) out.push_back(c->avatar);
        });
    }

    ShipGridSquare* Square(int x, int z) const { return grid->GetGridSquare(x, z); }
    OnBoardFirePiece* Fire(int x, int z) const { return manager->GetFireAt(x, z); }

    // `steps` frames of `dt`: every piece, then the manager, as a frame runs them.
    void Tick(float dt, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Works on a copy of the list, since ticking a piece can start or end fires. A fire
            // started during this pass gets its first tick in the next step.
            std::vector<engine::Handle<OnBoardFirePiece>> fires = manager->GetAllFires();
            for (const auto& h : fires)
                if (OnBoardFirePiece* p = h.Get()) p->TickFire(dt);
            manager->UpdateFires();
        }
    }
    // Whole seconds in 0.1 s frames.
    void Run(float seconds) { Tick(0.1f, static_cast<int>(seconds * 10.0f + 0.5f)); }

    // Declared before `runtime`, which holds a pointer to it, so it is built first and destroyed
    // last.
    engine::ContentLibrary content;
    engine::Runtime runtime;
    engine::GameObject* ship = nullptr;
    PoolManager* pools = nullptr;
    ShipRoomArea* room = nullptr;
    ShipRoomAtmosphere* air = nullptr;
    OnBoardCombatShipTacticalGrid* grid = nullptr;
    engine::GameObject* fireTemplate = nullptr;
    OnBoardFireManager* manager = nullptr;
    std::vector<std::unique_ptr<Character>> characters;
    // Owns the member data that the avatars point to.
    std::vector<std::unique_ptr<CrewMemberData>> records;
    // Counts per token; reading a token that was never reported with [] adds it with 0, so use
    // find or count to test for absence.
    std::map<std::string, int> userStats;
    int outbreaks = 0;
    CharacterAvatar* lastSpotter = nullptr;
};

}  // namespace fire_test
