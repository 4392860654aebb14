// The ship's tactical grid data on any file: loading it reports problems (never a crash, never
// memory beyond the grid's limits), and data the check passes loads onto a ship whose look-up
// stays within those limits and answers every square it holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Data = OnBoardCombatShipTacticalGridData;
    static const std::filesystem::path root = [] {
        fuzz::QuietLog();
        std::filesystem::path dir = fuzz::MakeFolder("grid");
        std::filesystem::create_directories(dir / "grids");
        return dir;
    }();
    fuzz::WriteFile(root / "grids/Fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));

    engine::Runtime runtime;
    engine::ContentLibrary library(root);
    runtime.SetContent(&library);
    const Data* grid = library.Load<Data>("grids/Fuzz.json");
    if (!grid) return 0;
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    auto* onShip =
        runtime.CreateGameObject("TacticalGrid", nullptr, ship)->AddComponent<OnBoardCombatShipTacticalGrid>();
    std::string error;
    const bool loaded = onShip->LoadFrom(*grid, *ship, error);
    FUZZ_CHECK(loaded || !error.empty(), "a refused grid says why");
    FUZZ_CHECK(!loaded || grid->Problem().empty(), "a grid outside its ship is refused");
    if (!loaded) return 0;
    const engine::Vector2Int extent = onShip->GetSize();
    FUZZ_CHECK(extent.x <= Data::kMaxSide && extent.y <= Data::kMaxSide, "the look-up stays within the limits");
    for (const ShipGridSquare& square : onShip->m_grid) {
        FUZZ_CHECK(onShip->GetGridSquare(square.m_gridX, square.m_gridZ) != nullptr, "every square is found");
        onShip->GetFreeSquareRandom(square.m_lineOfSightToThisPositions);
        onShip->GetFreeSquareNearest(square.m_goodCoverFromThisPositions, square.m_shipLocalCentrePosition);
        onShip->FindRandomFreeAdjacent(&square);
    }
    return 0;
}
