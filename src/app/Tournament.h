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
        int first = 0;
        int second = 0;
        unsigned seed = 0;
    };
    struct Result {
        Bout bout;
        std::string winner;  // "first", "second", "draw" or "none" (the bout never started)
        double seconds = 0.0;
        float firstHp = 0.0f;
        float secondHp = 0.0f;
        bool knockOut = false;  // the red fighter went down to a blow on its knock-out part
    };
    struct WeaponRow {
        int weapon = 0;
        int bouts = 0, wins = 0, losses = 0, draws = 0;
        double damageDealt = 0.0;  // health taken from the opponent, summed over bouts
        double WinRate() const { return bouts ? (wins + 0.5 * draws) / bouts : 0.0; }
    };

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
