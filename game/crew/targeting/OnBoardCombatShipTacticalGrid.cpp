/*
 * Divides a ship's floor into squares and answers which are free, near, visible or able to burn.
 * The squares come either from RebuildGrid, which probes the physics scene, or from baked data
 * through LoadFrom; SaveTo turns a bake back into data. BuildLookUp then indexes them by column
 * and row with pointers into m_grid, so whatever replaces m_grid must be followed by a new
 * look-up. UpdateOccupancy recounts who stands where, and the square choices read those counts
 * until its next run.
 */
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"

VX_REGISTER_COMPONENT(OnBoardCombatShipTacticalGrid);
VX_REGISTER_COMPONENT(OnBoardCombatShipTacticalGridOccupant);
VX_REGISTER_ASSET(OnBoardCombatShipTacticalGridData);

using engine::Vector2Int;
using engine::Vector3;

namespace {

// A case-sensitive substring test, so "Door_01" and "OuterDoor" both contain "Door" but "door"
// does not. The bake sorts colliders into doors, floors, ceilings and walls this way, which makes
// object names part of its input.
bool NameHas(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// Writes each pair as x then y, so (3, 4), (5, 6) becomes 3, 4, 5, 6. In these pairs y holds the
// grid's z index, which is why Problem checks odd positions against the rows.
std::vector<int32_t> Flatten(const std::vector<Vector2Int>& pairs) {
    std::vector<int32_t> flat;
    flat.reserve(pairs.size() * 2);
    for (const Vector2Int& p : pairs) {
        flat.push_back(p.x);
        flat.push_back(p.y);
    }
    return flat;
}

// The reverse of Flatten. An odd length is refused before pairs is cleared, so a failed call
// leaves the caller's list as it was.
bool Unflatten(const std::vector<int32_t>& flat, std::vector<Vector2Int>& pairs) {
    if (flat.size() % 2 != 0) return false;
    pairs.clear();
    for (size_t i = 0; i < flat.size(); i += 2) pairs.push_back({flat[i], flat[i + 1]});
    return true;
}

// "Rooms/Bridge": the path of an object below the root, by child names.
std::string PathBelow(const engine::GameObject& object, const engine::GameObject& root) {
    // Built from the leaf upwards, each parent's name going in front: "Bridge", then
    // "Rooms/Bridge". The root's own name is left out, so FindBelow must start from the same root
    // to get back to the object.
    std::string path;
    for (const engine::GameObject* o = &object; o && o != &root; o = o->GetParent())
        path = path.empty() ? o->GetName() : o->GetName() + "/" + path;
    return path;
}

// Walks one name at a time: for "Rooms/Bridge" it looks for "Rooms" among the root's children,
// then for "Bridge" among that child's. A name that is not found ends the walk with null.
engine::GameObject* FindBelow(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    size_t start = 0;
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::GameObject* next = nullptr;
        for (size_t i = 0; i < at->GetChildCount(); ++i)
            if (at->GetChild(i)->GetName() == name) {
                // The first child of that name wins, so siblings on a saved path need distinct
                // names to be told apart.
                next = at->GetChild(i);
                break;
            }
        at = next;
        if (slash == std::string::npos) break;
        // Moves past the slash: in "Rooms/Bridge" the slash is at 5 and the next name starts at 6.
        start = slash + 1;
    }
    return at;
}

// Damage receivers are found by type name, so the grid needs nothing of the combat subsystem.
bool IsDamageableCollider(const engine::Component& c) { return c.GetTypeName() == "DamageableCollider"; }

}  // namespace

void OnBoardCombatShipTacticalGridData::Square::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_gridX", m_gridX);
    engine::Field(v, "m_gridZ", m_gridZ);
    engine::Field(v, "m_accessible", m_accessible);
    engine::Field(v, "m_forceFireAccessible", m_forceFireAccessible);
    engine::Field(v, "m_shipLocalCentrePosition", m_shipLocalCentrePosition);
    engine::Field(v, "m_lineOfSightToThisPositions", m_lineOfSightToThisPositions);
    engine::Field(v, "m_goodCoverFromThisPositions", m_goodCoverFromThisPositions);
    engine::Field(v, "m_relatedRoom", m_relatedRoom);
    engine::Field(v, "m_relatedDoor", m_relatedDoor);
    engine::Field(v, "m_damageableColliders", m_damageableColliders);
    engine::Field(v, "m_notGoodToFireFrom", m_notGoodToFireFrom);
}

void OnBoardCombatShipTacticalGridData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_gridSpaceSize", m_gridSpaceSize);
    engine::Field(v, "m_gridStartPositionShipLocal", m_gridStartPositionShipLocal);
    engine::Field(v, "m_gridEndPositionShipLocal", m_gridEndPositionShipLocal);
    engine::Field(v, "m_fireDistance", m_fireDistance);
    engine::Field(v, "m_coverDistance", m_coverDistance);
    engine::Field(v, "m_grid", m_grid);
}

void OnBoardCombatShipTacticalGridData::OnLoaded() {
    // The content check reports it here; a ship built from it refuses it again when it wakes.
    if (std::string problem = Problem(); !problem.empty())
        engine::Log::Error("Tactical grid " + GetContentPath() + ": " + problem);
}

// Returns a description of the first thing wrong, or an empty string when the data can be used.
// OnLoaded only logs the answer, while LoadFrom refuses the data because of it. The order matters:
// the size is proved positive before it divides, and the last column and row are known before the
// squares are compared with them.
std::string OnBoardCombatShipTacticalGridData::Problem() const {
    const float size = m_gridSpaceSize;
    // A NaN would pass the test for zero or less, since comparisons with NaN are false, so
    // finiteness is tested as well.
    if (!std::isfinite(size) || size <= 0.0f)
        return "m_gridSpaceSize " + std::to_string(size) + " is not a positive size";
    const Vector3& start = m_gridStartPositionShipLocal;
    const Vector3& end = m_gridEndPositionShipLocal;
    // The last column or row whose centre lies within half a square of the end: the bake's
    // stepping (start, start + size, ... while short of the end) never passes it.
    int32_t last[2] = {0, 0};
    const struct {
        const char* field;
        float from, to;
        const char* what;
    } axes[2] = {{"x", start.x, end.x, "columns"}, {"z", start.z, end.z, "rows"}};
    for (int a = 0; a < 2; ++a) {
        if (!std::isfinite(axes[a].from) || !std::isfinite(axes[a].to) || axes[a].to < axes[a].from)
            return std::string("m_gridEndPositionShipLocal.") + axes[a].field +
                   " is not a finite position at or past m_gridStartPositionShipLocal." + axes[a].field;
        // Worked out in double, so that the difference of two large floats neither overflows nor
        // loses the fraction that the rounding below depends on.
        const double span = (static_cast<double>(axes[a].to) - axes[a].from) / size;
        // Checked before the cast to int32_t, which keeps the cast in range and the highest index
        // at kMaxSide - 1 or less.
        if (span + 0.5 >= kMaxSide)
            return std::string(
                       "the area from m_gridStartPositionShipLocal to m_gridEndPositionShipLocal spans more than ") +
                   std::to_string(kMaxSide) + " " + axes[a].what + " of m_gridSpaceSize " + std::to_string(size);
        // With a start of 0 and a size of 1, an end of 9.4 gives floor(9.9) = 9, the last column
        // the bake lays out. An end of 9.6 gives 10, one more than the bake reaches, so the limit
        // errs on the generous side.
        last[a] = static_cast<int32_t>(std::floor(span + 0.5));
    }
    // Both distances are counted in squares, not in world units. Zero is allowed and leaves the
    // matching list empty in a bake.
    for (const auto& [field, value] :
         {std::pair{"m_fireDistance", m_fireDistance}, std::pair{"m_coverDistance", m_coverDistance}})
        if (value < 0 || value > kMaxSide)
            return std::string(field) + " " + std::to_string(value) + " is outside 0.." + std::to_string(kMaxSide);
    // The field's name is only spelt out for the line of a square that is wrong: a grid has
    // thousands of squares, read at every load.
    auto inside = [&](int32_t value, int axis) { return value >= 0 && value <= last[axis]; };
    auto outside = [&](const std::string& field, int32_t value, int axis) {
        return field + " " + std::to_string(value) + " is outside the grid's " + axes[axis].what + " 0.." +
               std::to_string(last[axis]);
    };
    auto at = [](size_t i) { return "m_grid[" + std::to_string(i) + "]."; };
    for (size_t i = 0; i < m_grid.size(); ++i) {
        const Square& s = m_grid[i];
        if (!inside(s.m_gridX, 0)) return outside(at(i) + "m_gridX", s.m_gridX, 0);
        if (!inside(s.m_gridZ, 1)) return outside(at(i) + "m_gridZ", s.m_gridZ, 1);
        // Both lists are flat x, z pairs, so an even position k is checked against the columns and
        // an odd one against the rows: k = 3 is the z of the second pair.
        for (const auto& [name, list] : {std::pair{"m_lineOfSightToThisPositions", &s.m_lineOfSightToThisPositions},
                                         std::pair{"m_goodCoverFromThisPositions", &s.m_goodCoverFromThisPositions}}) {
            if (list->size() % 2 != 0) return at(i) + name + " has an odd length";
            for (size_t k = 0; k < list->size(); ++k)
                if (!inside((*list)[k], int(k % 2)))
                    return outside(at(i) + name + "[" + std::to_string(k) + "]", (*list)[k], int(k % 2));
        }
    }
    return {};
}

void OnBoardCombatShipTacticalGrid::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_gridSpaceSize", m_gridSpaceSize);
    engine::Field(v, "m_gridStartPositionShipLocal", m_gridStartPositionShipLocal);
    engine::Field(v, "m_gridEndPositionShipLocal", m_gridEndPositionShipLocal);
    engine::Field(v, "m_fireDistance", m_fireDistance);
    engine::Field(v, "m_coverDistance", m_coverDistance);
    engine::Field(v, "m_showGizmos", m_showGizmos);
    engine::Field(v, "m_debugX", m_debugX);
    engine::Field(v, "m_debugZ", m_debugZ);
    // The pair is stored as two separate fields, and its y member carries the grid's z index.
    engine::Field(v, "m_airlockWaitingSpaceX", m_airlockWaitingSpace.x);
    engine::Field(v, "m_airlockWaitingSpaceZ", m_airlockWaitingSpace.y);
    engine::Field(v, "m_bakedGrid", m_bakedGrid);
}

// Baked data is used only when there are no squares yet, so squares set beforehand are kept.
// LoadFrom changes nothing when it fails, which leaves the grid empty; Initialise still runs and
// builds an empty look-up, so later queries get null instead of a square.
void OnBoardCombatShipTacticalGrid::Awake() {
    if (m_bakedGrid && m_grid.empty()) {
        // The ship's root is the object the grid's own object hangs under.
        engine::GameObject* root = GetGameObject().GetParent();
        std::string error;
        if (!root || !LoadFrom(*m_bakedGrid, *root, error))
            engine::Log::Error("Tactical grid " + m_bakedGrid->GetContentPath() + ": " +
                               (root ? error : std::string("the grid has no ship above it")));
    }
    Initialise();
}

// --- Indexing -------------------------------------------------------------------------------

void OnBoardCombatShipTacticalGrid::Initialise() {
    // Runs once until LoadFrom resets the flag. Queries such as GetGridSquare do not call this
    // themselves, so after a load it has to run before they can see the new squares.
    if (m_isInitialised) return;
    m_isInitialised = true;
    BuildLookUp();
}

// Makes a full rectangle up to the highest column and row in use, with null wherever no square
// exists. Squares at (0, 0) and (3, 1) alone give 4 columns by 2 rows with six nulls. When two
// squares share a position, the later one in m_grid takes the cell.
void OnBoardCombatShipTacticalGrid::BuildLookUp() {
    int columns = 0;
    int rows = 0;
    // Squares set in code bypass the data's check: ones off any ship's grid stay out of the look-up.
    auto fits = [](const ShipGridSquare& s) {
        using Data = OnBoardCombatShipTacticalGridData;
        // The upper limit also bounds the table's size, since one stray index would otherwise
        // stretch the whole rectangle out to it.
        return s.m_gridX >= 0 && s.m_gridZ >= 0 && s.m_gridX < Data::kMaxSide && s.m_gridZ < Data::kMaxSide;
    };
    for (const ShipGridSquare& s : m_grid)
        if (fits(s)) {
            columns = std::max(columns, s.m_gridX + 1);
            rows = std::max(rows, s.m_gridZ + 1);
        }
    // The entries point into m_grid's storage, so adding to or replacing m_grid can leave them
    // dangling until this runs again.
    m_gridLookUp.assign(columns, std::vector<ShipGridSquare*>(rows, nullptr));
    for (ShipGridSquare& s : m_grid)
        if (fits(s)) m_gridLookUp[s.m_gridX][s.m_gridZ] = &s;
}

// Builds the look-up first if need be. The columns all have the same length, so the first one
// gives the row count; with no columns the size is 0 by 0.
Vector2Int OnBoardCombatShipTacticalGrid::GetSize() {
    Initialise();
    return {static_cast<int32_t>(m_gridLookUp.size()),
            m_gridLookUp.empty() ? 0 : static_cast<int32_t>(m_gridLookUp[0].size())};
}

// The order of the tests matters: x must be known to lie in range before m_gridLookUp[x] is read,
// and the signs are tested before the position is used as an index.
bool OnBoardCombatShipTacticalGrid::InLookUp(int x, int z) const {
    return x >= 0 && z >= 0 && x < static_cast<int>(m_gridLookUp.size()) &&
           z < static_cast<int>(m_gridLookUp[x].size());
}

// Null means either a position outside the table or a hole inside it. Callers have to handle both.
ShipGridSquare* OnBoardCombatShipTacticalGrid::GetGridSquare(int x, int z) const {
    return InLookUp(x, z) ? m_gridLookUp[x][z] : nullptr;
}

// The start position is the centre of square (0, 0), not its corner, so rounding to the nearest
// whole number finds the square. With a start of 0 and a size of 0.5, x = 1.3 gives 2.6 and column
// 3. Exact halves go to the even index: 1.25 gives 2.5 and column 2, 1.75 gives 3.5 and column 4.
// The result may lie outside the grid.
Vector2Int OnBoardCombatShipTacticalGrid::ToGridPosition(const Vector3& p) const {
    const float fx = (p.x - m_gridStartPositionShipLocal.x) / m_gridSpaceSize;
    const float fz = (p.z - m_gridStartPositionShipLocal.z) / m_gridSpaceSize;
    return {engine::Mathf::RoundToIntHalfEven(fx), engine::Mathf::RoundToIntHalfEven(fz)};
}

ShipGridSquare* OnBoardCombatShipTacticalGrid::GetGridSquare(const Vector3& localPosition) const {
    const Vector2Int g = ToGridPosition(localPosition);
    return GetGridSquare(g.x, g.y);
}

// Searches m_grid itself, so it works before the look-up is built or while it is out of date, at
// the cost of a pass over the squares. If two squares share a position this returns the first,
// while the look-up holds the last.
ShipGridSquare* OnBoardCombatShipTacticalGrid::GetGridSquareEditor(int x, int z) {
    for (ShipGridSquare& s : m_grid)
        if (s.m_gridX == x && s.m_gridZ == z) return &s;
    return nullptr;
}

ShipGridSquare* OnBoardCombatShipTacticalGrid::GetGridSquareEditor(const Vector3& localPosition) {
    const Vector2Int g = ToGridPosition(localPosition);
    return GetGridSquareEditor(g.x, g.y);
}

// --- Occupancy ------------------------------------------------------------------------------

ptrdiff_t OnBoardCombatShipTacticalGrid::IndexOf(const ShipGridSquare* square) const {
    // Turns a square into its position in m_grid, the index shared by the two count arrays. Null,
    // or a pointer outside the present storage, gives -1, which callers treat as no square.
    if (!square || m_grid.empty()) return -1;
    const ShipGridSquare* first = m_grid.data();
    if (square < first || square >= first + m_grid.size()) return -1;
    return square - first;
}

// Counts one body on the square under the position and returns that square, or null when there is
// none. UpdateOccupancy must have sized the counts to m_grid first, because the index is used
// without a further check.
ShipGridSquare* OnBoardCombatShipTacticalGrid::Place(const Vector3& localPosition) {
    ShipGridSquare* square = GetGridSquare(localPosition);
    const ptrdiff_t index = IndexOf(square);
    if (index < 0) return nullptr;
    // Added once per body, so a square with two bodies is listed twice. The next update walks this
    // list to know which counts to reset.
    m_occupiedGridSquares.push_back(square);
    ++m_occupiedCount[static_cast<size_t>(index)];
    return square;
}

// Rebuilds the occupancy from nothing: reset the counts, place the targets, sort them for
// GetSquareOf, then place the registered occupants. Occupants add to the counts but not to the
// list by target or the idle counts.
void OnBoardCombatShipTacticalGrid::UpdateOccupancy() {
    // Only last frame's squares need clearing; a grid rebuilt since starts from scratch.
    bool cleared = m_occupiedCount.size() == m_grid.size();
    for (const ShipGridSquare* square : m_occupiedGridSquares) {
        const ptrdiff_t index = IndexOf(square);
        // An index of -1 means the square belongs to earlier storage, even though the sizes agree.
        // The partial reset is then dropped and both arrays are refilled with zeros.
        if (!cleared || index < 0) {
            cleared = false;
            break;
        }
        m_occupiedCount[static_cast<size_t>(index)] = 0;
        m_occupiedIdleCount[static_cast<size_t>(index)] = 0;
    }
    if (!cleared) {
        m_occupiedCount.assign(m_grid.size(), 0);
        m_occupiedIdleCount.assign(m_grid.size(), 0);
    }
    m_occupiedSquaresByTarget.clear();
    // Has to be emptied after the reset above has read it and before Place starts to fill it
    // again.
    m_occupiedGridSquares.clear();
    if (m_targetSource) {
        // A member kept between updates, so its storage can be reused instead of allocated each
        // frame.
        m_targetScratch.clear();
        m_targetSource(m_targetScratch);
        for (ITacticalGridTarget* target : m_targetScratch) {
            ShipGridSquare* square = Place(target->GetShipLocalPosition());
            // Set even when the square is null, so a target that has left the grid does not keep
            // its old square.
            target->SetCurrentGridSquare(square);
            if (!square) continue;
            m_occupiedSquaresByTarget.emplace_back(target, square);
            m_occupiedIdleCount[static_cast<size_t>(IndexOf(square))] += target->IsIdle() ? 1 : 0;
        }
        // An insertion sort: stable, so a target listed twice keeps its last square last, and
        // allocation-free, unlike std::stable_sort; a frame has a few dozen targets.
        auto& byTarget = m_occupiedSquaresByTarget;
        // std::less gives a total order over pointers to unrelated objects, which the built-in <
        // does not promise. GetSquareOf searches with the same comparison, so the two must stay
        // alike.
        for (size_t i = 1; i < byTarget.size(); ++i)
            for (size_t j = i; j > 0 && std::less<>()(byTarget[j].first, byTarget[j - 1].first); --j)
                std::swap(byTarget[j], byTarget[j - 1]);
    }
    for (OnBoardCombatShipTacticalGridOccupant* occupant : m_occupants)
        occupant->SetGridSquare(Place(PositionConverter::WorldToNavMeshPoint(occupant->GetTransform().GetPosition())));
}

void OnBoardCombatShipTacticalGrid::RegisterOccupant(OnBoardCombatShipTacticalGridOccupant* occupant) {
    // An occupant listed twice would be counted twice each update and make its square look full by
    // itself.
    if (std::find(m_occupants.begin(), m_occupants.end(), occupant) == m_occupants.end())
        m_occupants.push_back(occupant);
}

void OnBoardCombatShipTacticalGrid::UnregisterOccupant(OnBoardCombatShipTacticalGridOccupant* occupant) {
    // Removing an occupant that is not listed changes nothing in the list. The count it added
    // stays until the next UpdateOccupancy.
    m_occupants.erase(std::remove(m_occupants.begin(), m_occupants.end(), occupant), m_occupants.end());
    // Its square this frame stays counted; it must not point at the occupant any more.
    occupant->SetGridSquare(nullptr);
}

// A binary search in the list that UpdateOccupancy sorted, so the answer is as old as that update.
// It finds the first entry past the target and steps back one: among A, B, B, C a search for B
// lands on C and returns the second B's square. A target that is not listed gives null.
ShipGridSquare* OnBoardCombatShipTacticalGrid::GetSquareOf(const ITacticalGridTarget* target) const {
    const auto& byTarget = m_occupiedSquaresByTarget;
    const auto last = std::upper_bound(byTarget.begin(), byTarget.end(), target,
                                       [](const auto* t, const auto& entry) { return std::less<>()(t, entry.first); });
    return last == byTarget.begin() || std::prev(last)->first != target ? nullptr : std::prev(last)->second;
}

bool OnBoardCombatShipTacticalGrid::IsSquareFull(const ShipGridSquare* square,
                                                 const ITacticalGridTarget* toIgnore) const {
    // A null or unknown square, or a grid whose counts have not been made yet, counts as empty and
    // so as not full.
    const ptrdiff_t index = IndexOf(square);
    const int count = index < 0 || static_cast<size_t>(index) >= m_occupiedCount.size()
                          ? 0
                          : m_occupiedCount[static_cast<size_t>(index)];
    if (count == 0) return false;
    if (count >= 2) return true;
    // With one body on the square, it is full unless that body is toIgnore. Two or more were
    // already full above, even if toIgnore is among them. A registered occupant cannot be ignored,
    // as it is not in the list by target.
    return !(toIgnore && GetSquareOf(toIgnore) == square);
}

// The IsOccupied test must come first: it proves that the index is valid, and the idle counts have
// the same length as the counts it checks.
bool OnBoardCombatShipTacticalGrid::SquareHasDoubleIdle(const ShipGridSquare* square) const {
    if (!IsOccupied(square)) return false;
    return m_occupiedIdleCount[static_cast<size_t>(IndexOf(square))] > 1;
}

// Reads the baked list of the from square only, so the answer for the opposite direction can
// differ. The bake stops adding squares once a list is long enough, so false can also mean that a
// visible square was left out.
bool OnBoardCombatShipTacticalGrid::HasLineOfSight(const ShipGridSquare* from, const ShipGridSquare* to) const {
    if (!from || !to) return false;
    const Vector2Int t = to->GetPos();
    return std::find(from->m_lineOfSightToThisPositions.begin(), from->m_lineOfSightToThisPositions.end(), t) !=
           from->m_lineOfSightToThisPositions.end();
}

bool OnBoardCombatShipTacticalGrid::IsOccupied(const ShipGridSquare* square) const {
    const ptrdiff_t index = IndexOf(square);
    return index >= 0 && static_cast<size_t>(index) < m_occupiedCount.size() &&
           m_occupiedCount[static_cast<size_t>(index)] > 0;
}

// --- Square choice --------------------------------------------------------------------------

ShipGridSquare* OnBoardCombatShipTacticalGrid::GetFreeSquareRandom(
    const std::vector<Vector2Int>& list, const std::function<bool(ShipGridSquare*)>& additionalTest) const {
    // The list's storage is kept for the next call; a nested call (from the test) gets its own.
    static thread_local std::vector<ShipGridSquare*> spare;
    // Moving the storage out leaves spare empty, so a nested call on this thread starts with a
    // vector of its own and cannot disturb this one.
    std::vector<ShipGridSquare*> free = std::move(spare);
    free.clear();
    for (const Vector2Int& p : list) {
        ShipGridSquare* s = GetGridSquare(p.x, p.y);
        // The extra test runs only for squares that exist and are unoccupied. A position listed
        // twice is added twice and so is twice as likely to be drawn.
        if (s && !IsOccupied(s) && (!additionalTest || additionalTest(s))) free.push_back(s);
    }
    // With no candidate the shared random source is not asked, so its sequence does not advance.
    ShipGridSquare* chosen =
        free.empty() ? nullptr : free[engine::SharedRandom::Range(0, static_cast<int32_t>(free.size()))];
    spare = std::move(free);
    return chosen;
}

// Returns the closest unoccupied square in the list, limited to one room unless room is null, or
// null if none fits. GetFreeSquareNearest is this search without the room limit.
ShipGridSquare* OnBoardCombatShipTacticalGrid::GetFreeSquareNearestMatchRoom(const std::vector<Vector2Int>& list,
                                                                             const Vector3& localPosition,
                                                                             const ShipRoomArea* room) const {
    ShipGridSquare* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Vector2Int& p : list) {
        ShipGridSquare* s = GetGridSquare(p.x, p.y);
        if (!s || IsOccupied(s)) continue;
        if (room && s->m_relatedRoom.Get() != room) continue;
        const float d = Vector3::Distance(s->m_shipLocalCentrePosition, localPosition);
        // Strictly less, so of two squares at the same distance the one earlier in the list is
        // kept.
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

ShipGridSquare* OnBoardCombatShipTacticalGrid::GetFreeSquareNearest(const std::vector<Vector2Int>& list,
                                                                    const Vector3& localPosition) const {
    return GetFreeSquareNearestMatchRoom(list, localPosition, nullptr);
}

// Searches the whole table instead of a list and ignores who stands there, so an occupied square
// can be returned. Equal distances go to the lower column, then to the lower row.
ShipGridSquare* OnBoardCombatShipTacticalGrid::GetFlammableSquare(
    const Vector3& localPosition, const std::vector<std::vector<bool>>& currentlyOnFire) const {
    ShipGridSquare* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t x = 0; x < m_gridLookUp.size(); ++x)
        for (size_t z = 0; z < m_gridLookUp[x].size(); ++z) {
            ShipGridSquare* s = m_gridLookUp[x][z];
            if (!s || !s->IsFireAccessible()) continue;
            // A fire map smaller than the grid says nothing about the cells it lacks.
            if (x < currentlyOnFire.size() && z < currentlyOnFire[x].size() && currentlyOnFire[x][z]) continue;
            const float d = Vector3::Distance(s->m_shipLocalCentrePosition, localPosition);
            if (d < bestDistance) {
                bestDistance = d;
                best = s;
            }
        }
    return best;
}

ShipGridSquare* OnBoardCombatShipTacticalGrid::FindRandomFreeAdjacent(const ShipGridSquare* start) const {
    if (!start) return nullptr;
    // The stack array below takes its size from this table, so it always has room for a candidate
    // from each offset.
    static constexpr Vector2Int kOffsets[] = {{-1, -1}, {-1, 0}, {0, -1}, {1, 0}};
    // Asked every frame by each fighter: the candidates fit on the stack.
    std::array<ShipGridSquare*, std::size(kOffsets)> free{};
    int32_t count = 0;
    for (const Vector2Int& o : kOffsets) {
        ShipGridSquare* s = GetGridSquare(start->m_gridX + o.x, start->m_gridZ + o.y);
        if (s && s->m_accessible && !IsOccupied(s)) free[static_cast<size_t>(count++)] = s;
    }
    // Leaves before drawing, since a range from 0 to 0 holds no index to choose.
    if (count == 0) return nullptr;
    return free[static_cast<size_t>(engine::SharedRandom::Range(0, count))];
}

// Picks the square nearest the carrier among those its own square can see. Occupied squares are
// not skipped. A baked sight list leaves out the square itself, so the drop lands beside the
// carrier and not under it; an empty list gives null.
ShipGridSquare* OnBoardCombatShipTacticalGrid::GetDropSquare(const ShipGridSquare* carrierSquare,
                                                             const Vector3& carrierLocalPosition) const {
    if (!carrierSquare) return nullptr;
    ShipGridSquare* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Vector2Int& p : carrierSquare->m_lineOfSightToThisPositions) {
        ShipGridSquare* s = GetGridSquare(p.x, p.y);
        if (!s) continue;
        const float d = Vector3::Distance(s->m_shipLocalCentrePosition, carrierLocalPosition);
        if (d < bestDistance) {
            bestDistance = d;
            best = s;
        }
    }
    return best;
}

// --- Editor operations ----------------------------------------------------------------------

void OnBoardCombatShipTacticalGrid::ToggleForceFireSquare(int x, int z) {
    for (ShipGridSquare& s : m_grid)
        if (s.m_gridX == x && s.m_gridZ == z) s.m_forceFireAccessible = !s.m_forceFireAccessible;
}

// Flips the flag but leaves the sight and cover lists alone. RebuildVisOnly has to run before they
// reflect the change, because it skips targets that are not accessible.
void OnBoardCombatShipTacticalGrid::ToggleForceAccessible(int x, int z) {
    for (ShipGridSquare& s : m_grid)
        if (s.m_gridX == x && s.m_gridZ == z) s.m_accessible = !s.m_accessible;
}

// Takes the position out of every sight list and marks the square itself; cover lists stay as they
// are. A later RebuildVisOnly fills the sight lists afresh, which can bring the position back,
// though the mark remains.
void OnBoardCombatShipTacticalGrid::RemoveAsAimFrom(int x, int z) {
    const Vector2Int pair{x, z};
    for (ShipGridSquare& s : m_grid) {
        auto& list = s.m_lineOfSightToThisPositions;
        list.erase(std::remove(list.begin(), list.end(), pair), list.end());
        if (s.m_gridX == x && s.m_gridZ == z) s.m_notGoodToFireFrom = true;
    }
}

Vector3 OnBoardCombatShipTacticalGrid::ToWorld(const Vector3& local) const {
    return GetTransform().TransformPoint(local);
}

// Subtracting the transformed origin cancels the translation and leaves rotation and scale. For a
// grid moved to (10, 0, 0) without rotation or scale, up is (10, 1, 0) - (10, 0, 0) = (0, 1, 0).
Vector3 OnBoardCombatShipTacticalGrid::ToWorldDirection(const Vector3& local) const {
    return GetTransform().TransformPoint(local) - GetTransform().TransformPoint(Vector3{});
}

// Bakes the squares from the colliders in the scene, then calls RebuildVisOnly for sight and
// cover. The new squares replace the old ones only after the whole area is probed, so the early
// return below leaves the existing grid untouched. Edits made by the toggles or RemoveAsAimFrom
// are lost.
void OnBoardCombatShipTacticalGrid::RebuildGrid() {
    // Brings the physics scene up to date with moved transforms, so the probes below meet the
    // colliders where the objects now are.
    engine::Physics::SyncTransforms();
    const int internalLayer = engine::LayerMask::NameToLayer(c_internalCollidersLayer);
    if (internalLayer < 0) {
        // Without the layer every wall would read as open floor: refuse rather than bake that.
        engine::Log::Error(std::string("Tactical grid bake: no layer is named \"") + c_internalCollidersLayer + "\"");
        return;
    }
    const Vector3 up = ToWorldDirection({0, 1, 0});
    std::vector<ShipGridSquare> squares;
    int row = 0;
    // The end is exclusive: from 0 to 2 with a size of 0.5 the centres are 0, 0.5, 1 and 1.5. The
    // size has to be positive for either loop to reach its end.
    for (float z = m_gridStartPositionShipLocal.z; z < m_gridEndPositionShipLocal.z; z += m_gridSpaceSize, ++row) {
        int column = 0;
        for (float x = m_gridStartPositionShipLocal.x; x < m_gridEndPositionShipLocal.x;
             x += m_gridSpaceSize, ++column) {
            ShipGridSquare s;
            s.m_gridX = column;
            s.m_gridZ = row;
            s.m_shipLocalCentrePosition = {x, m_gridStartPositionShipLocal.y, z};
            const Vector3 centre = ToWorld(s.m_shipLocalCentrePosition);

            // The sphere sits above the floor, and its radius is a quarter of a square, 0.2 for a
            // size of 0.8. A wall that only runs along the square's edge therefore does not close
            // it.
            for (engine::Collider* c : engine::Physics::OverlapSphere(centre + up * 0.8f, m_gridSpaceSize * 0.25f)) {
                engine::GameObject& o = c->GetGameObject();
                if (auto* room = o.GetComponent<ShipRoomArea>()) s.m_relatedRoom = room;
                if (o.GetLayer() == internalLayer) {
                    const std::string& name = o.GetName();
                    const bool door = NameHas(name, "Door") || NameHas(name, "Panel");
                    // Whatever else is on the internal layer counts as a wall. Doors and panels do
                    // not, so a doorway stays walkable even when its door is shut during the bake.
                    if (!door && !NameHas(name, "Floor") && !NameHas(name, "Ceiling")) s.m_accessible = false;
                    if (door) {
                        ShipOpenableDoor* d = o.GetComponent<ShipOpenableDoor>();
                        // The collider may sit on a part of the door, so the direct parent is
                        // tried too, but nothing higher.
                        if (!d && o.GetParent()) d = o.GetParent()->GetComponent<ShipOpenableDoor>();
                        if (d) s.m_relatedDoor = d;
                    }
                }
                for (const auto& component : o.GetComponents())
                    if (IsDamageableCollider(*component)) s.m_damageableColliders.emplace_back(component.get());
            }

            // Starts a little above the centre and points down, so that a floor level with the
            // centre still lies ahead of the ray.
            const auto below = engine::Physics::RaycastAll(engine::Ray(centre + up * 0.2f, up * -1.0f));
            bool floored = false;
            for (const engine::RaycastHit& hit : below) {
                engine::Collider* c = hit.GetCollider();
                if (!c) continue;
                // Either the name or a bounding box exactly 0.25 high is enough to count as floor,
                // so a slab of that height needs no special name.
                if (NameHas(c->GetGameObject().GetName(), "Floor") || c->GetBounds().Size().y == 0.25f) floored = true;
            }
            if (!floored) s.m_accessible = false;
            // A square needs both a floor below and a room around it. One that fails is still
            // stored, only not accessible, so the bake fills every cell of the rectangle.
            if (!s.m_relatedRoom) s.m_accessible = false;
            squares.push_back(std::move(s));
        }
        if (column == 0) break;  // no columns: nothing more to lay out
    }
    m_grid = std::move(squares);
    // The old look-up points into the storage just replaced, so it must be rebuilt before anything
    // reads it.
    BuildLookUp();
    m_isInitialised = true;
    RebuildVisOnly();
}

// Recomputes the sight and cover lists of the existing squares and leaves their other fields
// alone, so hand edits to accessibility survive and take effect. RebuildGrid ends with it, and it
// can also run by itself, which is why it syncs physics and rebuilds the look-up again.
void OnBoardCombatShipTacticalGrid::RebuildVisOnly() {
    engine::Physics::SyncTransforms();
    BuildLookUp();
    m_isInitialised = true;
    const int internalLayer = engine::LayerMask::NameToLayer(c_internalCollidersLayer);
    const Vector3 up = ToWorldDirection({0, 1, 0});
    const int maxX = static_cast<int>(m_gridLookUp.size()) - 1;
    const int maxZ = m_gridLookUp.empty() ? -1 : static_cast<int>(m_gridLookUp[0].size()) - 1;
    // One scan serves both lists, so it must reach as far as the longer distance; the checks on d
    // below sort out what belongs in each.
    const int reach = std::max(m_fireDistance, m_coverDistance);

    for (ShipGridSquare& s : m_grid) {
        // One bucket per distance from 0 up to the limit, hence the + 1. The max keeps the size at
        // one or more for a negative distance, which gather needs.
        std::vector<std::vector<Vector2Int>> fire(std::max(m_fireDistance, 0) + 1);
        std::vector<std::vector<Vector2Int>> cover(std::max(m_coverDistance, 0) + 1);
        const Vector3 origin = ToWorld(s.m_shipLocalCentrePosition) + up * 0.8f;
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dz = -reach; dz <= reach; ++dz) {
                const int tx = s.m_gridX + dx;
                const int tz = s.m_gridZ + dz;
                if (tx < 0 || tz < 0 || tx > maxX || tz > maxZ) continue;
                const ShipGridSquare* t = m_gridLookUp[tx][tz];
                // Only the target has to be accessible. The square being worked on gets lists even
                // if it is closed itself.
                if (!t || !t->m_accessible) continue;
                // The ray runs from 0.8 above this square down to the target's floor centre. It
                // can therefore touch floor pieces on its way, which is one reason that floors do
                // not block below.
                const Vector3 end =
                    ToWorld(s.m_shipLocalCentrePosition + Vector3{dx * m_gridSpaceSize, 0.0f, dz * m_gridSpaceSize});
                const float length = Vector3::Distance(origin, end);
                // Avoids dividing by zero when both ends coincide.
                const Vector3 direction = length <= 1e-5f ? Vector3{} : (end - origin) / length;
                bool clear = true;
                for (const engine::RaycastHit& hit :
                     engine::Physics::RaycastAll(engine::Ray(origin, direction), length)) {
                    engine::Collider* c = hit.GetCollider();
                    if (!c || c->GetGameObject().GetLayer() != internalLayer) continue;
                    const std::string& name = c->GetGameObject().GetName();
                    // Unlike the accessibility test in RebuildGrid, doors are not exempt here: a
                    // door on the internal layer that the ray hits blocks sight and can make the
                    // target a cover square.
                    if (!NameHas(name, "Floor") && !NameHas(name, "Ceiling")) {
                        clear = false;
                        break;
                    }
                }
                // Distance in steps along the axes, not in a straight line. With a limit of 3, an
                // offset of (2, 1) gives 3 and is kept, while (2, 2) gives 4 and is dropped. The
                // limit also keeps d within the buckets.
                const int d = std::abs(dx) + std::abs(dz);
                if (clear && d <= m_fireDistance) fire[d].push_back({tx, tz});
                if (!clear && d <= m_coverDistance) cover[d].push_back({tx, tz});
            }
        // Farthest first, whole buckets, stopping once more than 12 are in.
        auto gather = [](const std::vector<std::vector<Vector2Int>>& buckets) {
            std::vector<Vector2Int> out;
            // Bucket 0, the square itself, is never added. With 10 squares at distance 3 and 8 at
            // distance 2, both are taken for a total of 18, and the loop stops before distance 1.
            for (size_t b = buckets.size() - 1; b >= 1; --b) {
                if (out.size() > 12) break;
                out.insert(out.end(), buckets[b].begin(), buckets[b].end());
            }
            return out;
        };
        s.m_goodCoverFromThisPositions = gather(cover);
        s.m_lineOfSightToThisPositions = gather(fire);
    }
}

// --- Baked data -----------------------------------------------------------------------------

bool OnBoardCombatShipTacticalGrid::LoadFrom(const OnBoardCombatShipTacticalGridData& data,
                                             engine::GameObject& shipRoot, std::string& error) {
    if (std::string problem = data.Problem(); !problem.empty()) {
        error = problem;
        return false;
    }
    std::vector<ShipGridSquare> squares;
    squares.reserve(data.m_grid.size());
    for (const auto& in : data.m_grid) {
        const std::string where = "square (" + std::to_string(in.m_gridX) + ", " + std::to_string(in.m_gridZ) + ")";
        ShipGridSquare s;
        s.m_gridX = in.m_gridX;
        s.m_gridZ = in.m_gridZ;
        s.m_accessible = in.m_accessible;
        s.m_forceFireAccessible = in.m_forceFireAccessible;
        s.m_shipLocalCentrePosition = in.m_shipLocalCentrePosition;
        s.m_notGoodToFireFrom = in.m_notGoodToFireFrom;
        if (!Unflatten(in.m_lineOfSightToThisPositions, s.m_lineOfSightToThisPositions) ||
            !Unflatten(in.m_goodCoverFromThisPositions, s.m_goodCoverFromThisPositions)) {
            error = where + " has a sight or cover list of odd length";
            return false;
        }
        // An empty path means that the square has no room, which is allowed. A path that leads
        // nowhere is an error.
        if (!in.m_relatedRoom.empty()) {
            engine::GameObject* o = FindBelow(shipRoot, in.m_relatedRoom);
            ShipRoomArea* room = o ? o->GetComponent<ShipRoomArea>() : nullptr;
            if (!room) {
                error = where + ": no room at '" + in.m_relatedRoom + "'";
                return false;
            }
            s.m_relatedRoom = room;
        }
        if (!in.m_relatedDoor.empty()) {
            engine::GameObject* o = FindBelow(shipRoot, in.m_relatedDoor);
            ShipOpenableDoor* door = o ? o->GetComponent<ShipOpenableDoor>() : nullptr;
            if (!door) {
                error = where + ": no door at '" + in.m_relatedDoor + "'";
                return false;
            }
            s.m_relatedDoor = door;
        }
        for (const std::string& path : in.m_damageableColliders) {
            engine::GameObject* o = FindBelow(shipRoot, path);
            engine::Component* found = nullptr;
            // Goes on after a match, so the last damage receiver on the object is the one used.
            if (o)
                for (const auto& c : o->GetComponents())
                    if (IsDamageableCollider(*c)) found = c.get();
            if (!found) {
                error = where + ": no damage receiver at '" + path + "'";
                return false;
            }
            s.m_damageableColliders.emplace_back(found);
        }
        squares.push_back(std::move(s));
    }
    m_grid = std::move(squares);
    m_gridSpaceSize = data.m_gridSpaceSize;
    m_gridStartPositionShipLocal = data.m_gridStartPositionShipLocal;
    m_gridEndPositionShipLocal = data.m_gridEndPositionShipLocal;
    m_fireDistance = data.m_fireDistance;
    m_coverDistance = data.m_coverDistance;
    // The look-up still describes the old squares. Clearing the flag makes the next Initialise
    // rebuild it, as Awake does right after this call.
    m_isInitialised = false;
    return true;
}

// The reverse of LoadFrom: object references become paths below shipRoot, and the data's former
// squares are discarded. Loading under a ship with a different hierarchy would not find those
// objects.
void OnBoardCombatShipTacticalGrid::SaveTo(OnBoardCombatShipTacticalGridData& data,
                                           engine::GameObject& shipRoot) const {
    data.m_gridSpaceSize = m_gridSpaceSize;
    data.m_gridStartPositionShipLocal = m_gridStartPositionShipLocal;
    data.m_gridEndPositionShipLocal = m_gridEndPositionShipLocal;
    data.m_fireDistance = m_fireDistance;
    data.m_coverDistance = m_coverDistance;
    data.m_grid.clear();
    for (const ShipGridSquare& s : m_grid) {
        OnBoardCombatShipTacticalGridData::Square out;
        out.m_gridX = s.m_gridX;
        out.m_gridZ = s.m_gridZ;
        out.m_accessible = s.m_accessible;
        out.m_forceFireAccessible = s.m_forceFireAccessible;
        out.m_shipLocalCentrePosition = s.m_shipLocalCentrePosition;
        out.m_lineOfSightToThisPositions = Flatten(s.m_lineOfSightToThisPositions);
        out.m_goodCoverFromThisPositions = Flatten(s.m_goodCoverFromThisPositions);
        // A reference that is empty leaves the path empty, which LoadFrom reads as no room. Doors
        // work the same way, while an empty damage receiver is left out of its list.
        if (const ShipRoomArea* room = s.m_relatedRoom.Get())
            out.m_relatedRoom = PathBelow(room->GetGameObject(), shipRoot);
        if (const ShipOpenableDoor* door = s.m_relatedDoor.Get())
            out.m_relatedDoor = PathBelow(door->GetGameObject(), shipRoot);
        for (const auto& d : s.m_damageableColliders)
            if (const engine::Component* c = d.Get())
                out.m_damageableColliders.push_back(PathBelow(c->GetGameObject(), shipRoot));
        out.m_notGoodToFireFrom = s.m_notGoodToFireFrom;
        data.m_grid.push_back(std::move(out));
    }
}

// --- Occupant -------------------------------------------------------------------------------

void OnBoardCombatShipTacticalGridOccupant::OnEnable() {
    // With no grid at this moment the occupant stays unregistered and is not counted; nothing here
    // tries again until it is next enabled.
    if (auto* grid = OnBoardCombatShipTacticalGrid::Instance()) {
        grid->RegisterOccupant(this);
        m_registeredWith = grid;
    }
}

void OnBoardCombatShipTacticalGridOccupant::OnDisable() {
    // Uses the grid remembered by OnEnable instead of asking for the current instance, so the
    // occupant leaves the same grid it joined even if the instance has changed since. Clearing the
    // reference makes a second call do nothing.
    if (auto* grid = m_registeredWith.Get()) grid->UnregisterOccupant(this);
    m_registeredWith = nullptr;
}
