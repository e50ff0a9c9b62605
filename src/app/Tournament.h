#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Tumblekin {

class CommandLine;

// `tumblekin --tournament`: every ordered pairing of the chosen weapons over N seeds, each bout a
// headless run of its own (the engine is one per process), spread over the cores. Both sides use
// the computer's decision routine, so the table measures the weapons, not a bot; each weapon
// fights from both sides of the arena equally often.
class Tournament {
public:
    struct Bout {
        // Weapon number of the player's side (blue).
        int first = 0;
        // Weapon number of the opponent's side (red).
        int second = 0;
        // Seed of the bout's random source.
        unsigned seed = 0;
    };
    struct Result {
        // Which bout this is.
        Bout bout;
        std::string winner;  // "first", "second", "draw" or "none" (the bout never started)
        // Length of the bout. Units: game seconds.
        double seconds = 0.0;
        // The blue fighter's health at the end. Units: health-bar fraction.
        float firstHp = 0.0f;
        // The red fighter's health at the end. Units: health-bar fraction.
        float secondHp = 0.0f;
        bool knockOut = false;  // the red fighter went down to a blow on its knock-out part
    };
    struct WeaponRow {
        // The weapon number this row counts.
        int weapon = 0;
        // Bouts fought, won, lost and drawn with this weapon.
        int bouts = 0, wins = 0, losses = 0, draws = 0;
        double damageDealt = 0.0;  // health taken from the opponent, summed over bouts
        double WinRate() const { return bouts ? (wins + 0.5 * draws) / bouts : 0.0; }
    };

    // Weapon numbers a full tournament runs through (1 to this).
    static constexpr int kAllWeapons = 31;

    static int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

    // The pure parts, for tests and for the report.
    static std::vector<Bout> Schedule(const std::vector<int>& weapons, int seeds);
    // Whether the red fighter's template can hold the weapon.
    static bool RedSideCanHold(int weapon);
    static bool ParseBoutLine(const std::string& line, Result& result);
    static std::vector<WeaponRow> Table(const std::vector<Result>& results);
    static std::string TableText(const std::vector<WeaponRow>& rows, const std::vector<Result>& results);
    static std::string ReportJson(const std::vector<WeaponRow>& rows, const std::vector<Result>& results);
    // Sorted match lengths' {min, median, p90, max} of the decided bouts.
    static std::vector<double> LengthSummary(const std::vector<Result>& results);
};

}  // namespace Tumblekin
