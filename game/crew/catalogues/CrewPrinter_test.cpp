/*
 * Runs the printer end to end, once on the game's content and once on an empty folder, and
 * inspects the text and exit code it gives.
 */
#include "game/crew/catalogues/CrewPrinter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"

namespace {

std::string Print(int count, int seed) {
    std::ostringstream out;
    EXPECT_EQ(CrewPrinter::PrintGeneratedCrew(VELTRANIX_CONTENT_DIR, count, seed, out), 0);
    return out.str();
}

TEST(CrewPrinter, OneSeedPrintsOneCrew) {
    engine::LogCapture log;
    const std::string crew = Print(6, 42);
    // Each call builds its own runtime and seeds again, so equal text shows that nothing carries
    // over from the previous run.
    EXPECT_EQ(Print(6, 42), crew);
    EXPECT_NE(Print(6, 43), crew);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(crew.rfind("Crew of 6 (seed 42)\n", 0), 0u);
    for (const char* line : {"\n1. ", "\n6. ", "   looks: ", "   gear: ", "   base stats: ", "   backstory: "})
        EXPECT_NE(crew.find(line), std::string::npos) << line;
    // Together with the line for member 6 above, this shows that the count is exact.
    EXPECT_EQ(crew.find("\n7. "), std::string::npos);
    for (const char* role :
         {"CrewRole_Captain", "CrewRole_Combat", "CrewRole_Comms", "CrewRole_Engineer", "CrewRole_SecurityOfficer"})
        EXPECT_NE(crew.find(role), std::string::npos) << "every role takes its turn: " << role;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST(CrewPrinter, ContentWithoutCrewPrintsNoCrew) {
    engine::LogCapture log;
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "veltranix_crewprinter_empty";
    // The folder exists but is given no content, so the run reaches the check for roles and
    // answers 1.
    std::filesystem::create_directories(empty);
    std::ostringstream out;
    EXPECT_EQ(CrewPrinter::PrintGeneratedCrew(empty.string(), 3, 1, out), 1);
    EXPECT_NE(out.str().find("No crew roles in"), std::string::npos);
}

}  // namespace
