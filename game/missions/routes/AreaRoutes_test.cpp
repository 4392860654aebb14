/*
 * Checks the route functions on small graphs written as text. Graph turns such a text into linked
 * AreaData objects and supplies the danger function, and the case table gives the expected fastest
 * and safest route. The first test asks the same question of the route lists, the single-start
 * tables and the flat table, so a change to one that breaks their agreement shows up. The second
 * covers the limits on which areas a route may use.
 */
#include "game/missions/routes/AreaRoutes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/missions/areas/AreaData.h"

namespace {

// A sector graph written as "S:P,Q P:S,T ..." (neighbours in order, links listed both ways), with a
// danger per area.
class Graph {
public:
    // Reads one entry per space: "S:P,Q" makes S with neighbours P and Q in that order, and "T:"
    // makes T with none. The order matters because it decides ties.
    Graph(const std::string& links, std::map<std::string, int> dangers = {}) : m_dangers(std::move(dangers)) {
        size_t pos = 0;
        while (pos < links.size()) {
            size_t end = links.find(' ', pos);
            if (end == std::string::npos) end = links.size();
            const std::string entry = links.substr(pos, end - pos);
            pos = end + 1;
            const size_t colon = entry.find(':');
            // Get creates an area at its first mention, so an entry may link to areas whose own
            // entry comes later.
            AreaData* from = Get(entry.substr(0, colon));
            std::vector<AreaData*> paths;
            std::string rest = colon == std::string::npos ? "" : entry.substr(colon + 1);
            size_t p = 0;
            while (p < rest.size()) {
                size_t comma = rest.find(',', p);
                if (comma == std::string::npos) comma = rest.size();
                paths.push_back(Get(rest.substr(p, comma - p)));
                p = comma + 1;
            }
            from->SetPaths(paths);
        }
    }
    AreaData* Get(const std::string& name) {
        auto& slot = m_areas[name];
        if (!slot) {
            slot = std::make_unique<AreaData>();
            slot->SetName(name);
        }
        return slot.get();
    }
    // The map yields the areas by name, not by neighbour order. That does not affect ties, which
    // follow GetPaths.
    std::vector<AreaData*> All() {
        std::vector<AreaData*> all;
        for (auto& [name, area] : m_areas) all.push_back(area.get());
        return all;
    }
    AreaRoutes::DangerOf Danger() const {
        // Captures this, so the graph must outlive the function returned.
        return [this](const AreaData* a) {
            auto it = m_dangers.find(a->GetName());
            return it == m_dangers.end() ? 0 : it->second;
        };
    }
    std::string Names(const AreaRoutes::Route& route) const {
        std::string s;
        for (const AreaData* a : route) s += (s.empty() ? "" : ",") + a->GetName();
        return s;
    }

private:
    std::map<std::string, std::unique_ptr<AreaData>> m_areas;
    std::map<std::string, int> m_dangers;
};

// Routes are written as names joined by commas, and an empty string means that no route is
// expected.
struct RouteCase {
    const char* what;
    const char* links;
    std::map<std::string, int> dangers;
    const char* from;
    const char* to;
    const char* fastest;  // the whole route
    const char* safest;
};

// In the fourth case S,P,T is shortest with 2 jumps but costs 5, while S,Q,R,T costs 0 with 3
// jumps, so fastest and safest part ways. The first two cases differ only in neighbour order,
// which moves the fastest route from P to Q.
const RouteCase kCases[] = {
    {"equal routes, P dangerous and first", "S:P,Q P:S,T Q:S,T T:P,Q", {{"P", 2}}, "S", "T", "S,P,T", "S,Q,T"},
    {"equal routes, Q first", "S:Q,P P:S,T Q:S,T T:P,Q", {{"P", 2}}, "S", "T", "S,Q,T", "S,Q,T"},
    {"equal danger goes to fewer areas",
     "S:Q,P P:S,T Q:S,R R:Q,T T:R,P",
     {{"P", 1}, {"Q", 1}},
     "S",
     "T",
     "S,P,T",
     "S,P,T"},
    {"a longer safe route beats a short dangerous one",
     "S:P,Q P:S,T Q:S,R R:Q,T T:P,R",
     {{"P", 5}},
     "S",
     "T",
     "S,P,T",
     "S,Q,R,T"},
    {"full tie to the first found", "S:P,Q P:S,T Q:S,T T:P,Q", {}, "S", "T", "S,P,T", "S,P,T"},
    {"no route", "S:P P:S T:", {}, "S", "T", "", ""},
};

TEST(AreaRoutesTest, FastestAndSafestRoutesAndTheirTablesAgree) {
    for (const RouteCase& c : kCases) {
        SCOPED_TRACE(c.what);
        Graph g(c.links, c.dangers);
        const auto routes = AreaRoutes::GetAllRoutesToArea(g.Get(c.from), g.Get(c.to), g.All());
        // Starting from -1 shows that the functions write a length even when there is no route,
        // where it must be 0.
        int fastLength = -1, safeLength = -1;
        const auto fastest = AreaRoutes::GetFastestRouteFull(routes, fastLength);
        const auto safest = AreaRoutes::GetSafestRouteFull(routes, safeLength, g.Danger());
        EXPECT_EQ(g.Names(fastest), c.fastest);
        EXPECT_EQ(g.Names(safest), c.safest);
        EXPECT_EQ(fastLength, fastest.empty() ? 0 : static_cast<int>(fastest.size()) - 1);

        // The one-walk tables answer what listing every route answers.
        const auto tables = AreaRoutes::FillRouteTables(g.Get(c.from), g.All(), g.Danger());
        auto fast = tables.m_fastest.find(g.Get(c.to));
        auto safe = tables.m_safest.find(g.Get(c.to));
        // Without a route there is no second area, so the case ends before fastest[1] is read.
        if (fastest.empty()) {
            EXPECT_EQ(fast, tables.m_fastest.end());
            continue;
        }
        // Fatal checks, because the iterators are dereferenced right below.
        ASSERT_NE(fast, tables.m_fastest.end());
        ASSERT_NE(safe, tables.m_safest.end());
        // The tables keep the area to enter first, which is the second in the listed route.
        EXPECT_EQ(fast->second.m_next, fastest[1]);
        EXPECT_EQ(fast->second.m_length, fastLength);
        EXPECT_EQ(safe->second.m_next, safest[1]);
        EXPECT_EQ(safe->second.m_length, safeLength);

        // And so do the flat tables a mission keeps.
        AreaRoutes::RouteTable table;
        // All areas serve as starts here, so the table also holds rows that the case does not ask
        // about.
        table.Build(g.All(), g.All(), g.Danger());
        ASSERT_NE(table.Fastest(g.Get(c.from), g.Get(c.to)), nullptr);
        EXPECT_EQ(table.Fastest(g.Get(c.from), g.Get(c.to))->m_next, fastest[1]);
        EXPECT_EQ(table.Safest(g.Get(c.from), g.Get(c.to))->m_next, safest[1]);
        EXPECT_EQ(table.Safest(g.Get(c.from), g.Get(c.to))->m_length, safeLength);
        EXPECT_EQ(table.Fastest(g.Get(c.from), g.Get(c.from)), nullptr) << "no route to itself is recorded";
    }
}

TEST(AreaRoutesTest, RoutesStayInsideTheGivenAreasAndNeverRepeatOne) {
    Graph g("S:P,Q P:S,M,X Q:S,M M:P,Q,T X:P,T T:M,X");
    std::vector<AreaData*> mission = g.All();
    // Leaving X out removes S,P,X,T, which would otherwise be listed as well.
    mission.erase(std::find(mission.begin(), mission.end(), g.Get("X")));
    std::vector<std::string> names;
    for (const auto& r : AreaRoutes::GetAllRoutesToArea(g.Get("S"), g.Get("T"), mission)) names.push_back(g.Names(r));
    // The order is part of the check: P comes before Q among the neighbours of S.
    EXPECT_EQ(names, (std::vector<std::string>{"S,P,M,T", "S,Q,M,T"}));
    // Distances cross the whole graph, X included.
    const auto distances = AreaRoutes::FillJumpDistances(g.Get("S"));
    // X is 2 jumps away through P, and T is 3 away, through M or X alike.
    EXPECT_EQ(distances.at(g.Get("T")), 3);
    EXPECT_EQ(distances.at(g.Get("X")), 2);
    EXPECT_EQ(distances.at(g.Get("S")), 0);
}

}  // namespace
