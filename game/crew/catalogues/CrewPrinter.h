// Prints a generated crew from the game's crew content, for the command line: ordinary recruits of
// every role in turn, with looks, gear, age, backstory traits and base stats. The shared random
// source is seeded first, so one seed prints the same crew on every run.
#pragma once

#include <iosfwd>
#include <string>

class CrewMemberData;

class CrewPrinter {
public:
    // Answers the exit code: 0, or 1 when the content has no crew roles.
    static int PrintGeneratedCrew(const std::string& contentDir, int count, int seed, std::ostream& out);

    // One member's lines.
    static void PrintMember(CrewMemberData& member, int number, std::ostream& out);
};
