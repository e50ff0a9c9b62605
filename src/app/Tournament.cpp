/*
 * Plays weapons against each other in many separate headless processes of this same program and
 * sums up the outcomes. Schedule lists the bouts, and Run keeps a limited number of child
 * processes going, each with its own folder under a temporary root. A child's standard output
 * lands in a file that ReadBout searches for the result line. Once the loop ends, Table and
 * LengthSummary condense the results for the printed text and the optional JSON report.
 */
#include "app/Tournament.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/CommandLine.h"
#include "weapons/WeaponCatalog.h"

extern char** environ;

namespace Tumblekin {
namespace {

namespace fs = std::filesystem;

// A child process in flight. The index leads back to its place in the schedule, since children end
// in any order.
struct Running {
    pid_t pid = -1;
    size_t index = 0;
    fs::path folder;
};

// The data folder lies inside the bout's own folder, so bouts running side by side do not share a
// saved game. The first element is the program name that argv expects.
std::vector<std::string> BoutArguments(const CommandLine& options, const Tournament::Bout& bout, const fs::path& folder) {
    std::vector<std::string> args = {"tumblekin", "--headless", "--scene", "Main", "--data-dir", (folder / "data").string(),
                                     "--seed", std::to_string(bout.seed),
                                     "--bout", std::to_string(bout.first) + "," + std::to_string(bout.second)};
    if (!options.assetsDir.empty()) {
        args.push_back("--assets");
        args.push_back(options.assetsDir.string());
    }
    return args;
}

// The bout's own output goes to a file in its folder; the log is not needed.
pid_t SpawnBout(const std::vector<std::string>& args, const fs::path& folder) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string outPath = (folder / "bout.out").string();
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which must stay unchanged until posix_spawn
    // returns. The list has to end with a null pointer.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The path names the running executable itself, so a bout uses the same build whatever the
    // working directory. posix_spawn returns an error number, with 0 for success.
    const int failure = posix_spawn(&pid, "/proc/self/exe", &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failure == 0 ? pid : -1;
}

// Lines that are not a result are passed over until one parses. With a missing or empty file the
// winner stays "none", which Table leaves out and TableText counts as never started.
Tournament::Result ReadBout(const Tournament::Bout& bout, const fs::path& folder) {
    Tournament::Result result;
    result.bout = bout;
    result.winner = "none";
    std::ifstream in(folder / "bout.out");
    std::string line;
    while (std::getline(in, line))
        if (Tournament::ParseBoutLine(line, result)) break;
    result.bout = bout;
    return result;
}

// The carriage return redraws the bar in place. Integer division rounds down: 3 of 7 bouts fill
// 120 / 7 = 17 of the 40 cells. A total of zero shows a full bar instead of dividing by it.
void ShowProgress(std::ostream& err, size_t done, size_t total) {
    constexpr int kWidth = 40;
    const int filled = total ? static_cast<int>(kWidth * done / total) : kWidth;
    err << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, ' ') << "] " << done << "/" << total
        << " bouts" << std::flush;
}

// Picks an actual element by nearest rank and does not interpolate. With 5 values, q = 0.9 gives
// ceil(4.5) - 1 = 4, the last one, and q = 0.5 gives ceil(2.5) - 1 = 2, the middle one. The input
// must be sorted in rising order.
double Quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0.0;
    const size_t index = std::min(sorted.size() - 1, static_cast<size_t>(std::ceil(q * sorted.size())) - (q > 0 ? 1 : 0));
    return sorted[index];
}

}  // namespace

// The opponents' templates hold only the weapons of the main list; a weapon of the extra list
// (the Great sword) fights from the blue side only, or its opponent would stand there unarmed.
bool Tournament::RedSideCanHold(int weapon) {
    // A number without a catalogue entry counts as a weapon the red side cannot hold.
    const WeaponCatalog::Entry* entry = WeaponCatalog::ByNumber(weapon);
    return entry && !entry->enemyObjects[0].empty();
}

// Each ordered pair is played, so two weapons meet with the sides swapped as well, provided the
// red side can hold the second one. The bout's seed comes from a fixed formula, which lets a rerun
// repeat the same schedule: seed 1 with weapons 1 and 2 gives 100003 + 131 + 2 = 100136, and with
// 2 and 1 it gives 100266.
std::vector<Tournament::Bout> Tournament::Schedule(const std::vector<int>& weapons, int seeds) {
    std::vector<Bout> bouts;
    for (int seed = 1; seed <= seeds; ++seed)
        for (int first : weapons)
            for (int second : weapons)
                if (first != second && RedSideCanHold(second))
                    bouts.push_back({first, second, static_cast<unsigned>(seed * 100003 + first * 131 + second)});
    return bouts;
}

bool Tournament::ParseBoutLine(const std::string& line, Result& result) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, so
    // ordinary output lines are rejected cheaply.
    const nlohmann::json doc = nlohmann::json::parse(line, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("weapons") || !doc.contains("winner")) return false;
    // A missing key or a wrong type throws in at() or get(), and the catch turns that into a plain
    // false. Only knock_out may be absent, and then counts as false.
    try {
        result.winner = doc.at("winner").get<std::string>();
        result.seconds = doc.at("game_seconds").get<double>();
        result.firstHp = doc.at("hp").at(0).get<float>();
        result.secondHp = doc.at("hp").at(1).get<float>();
        result.knockOut = doc.value("knock_out", false);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return result.winner == "first" || result.winner == "second" || result.winner == "draw" || result.winner == "none";
}

// Each played bout is scored twice, once from either side. Damage is the share of health the
// opponent lost: if the first side wins with 0.6 left against 0, it gets a win and 1.0 damage, and
// the second gets a loss and 0.4. Rows with equal win rates come in no particular order.
std::vector<Tournament::WeaponRow> Tournament::Table(const std::vector<Result>& results) {
    std::map<int, WeaponRow> rows;
    auto score = [&rows](int weapon, bool won, bool lost, float opponentHp) {
        WeaponRow& row = rows[weapon];
        row.weapon = weapon;
        row.bouts += 1;
        row.wins += won;
        row.losses += lost;
        row.draws += !won && !lost;
        row.damageDealt += std::clamp(1.0f - opponentHp, 0.0f, 1.0f);
    };
    for (const Result& r : results) {
        if (r.winner == "none") continue;
        score(r.bout.first, r.winner == "first", r.winner == "second", r.secondHp);
        score(r.bout.second, r.winner == "second", r.winner == "first", r.firstHp);
    }
    std::vector<WeaponRow> table;
    for (auto& [weapon, row] : rows) table.push_back(row);
    std::sort(table.begin(), table.end(), [](const WeaponRow& a, const WeaponRow& b) { return a.WinRate() > b.WinRate(); });
    return table;
}

// Returns shortest, median, 90th percentile and longest, in that order. Draws are left out, so the
// figures cover decided bouts only. Lengths of 10, 20, 30 and 40 give 10, 20, 40 and 40.
std::vector<double> Tournament::LengthSummary(const std::vector<Result>& results) {
    std::vector<double> lengths;
    for (const Result& r : results)
        if (r.winner == "first" || r.winner == "second") lengths.push_back(r.seconds);
    std::sort(lengths.begin(), lengths.end());
    if (lengths.empty()) return {0.0, 0.0, 0.0, 0.0};
    return {lengths.front(), Quantile(lengths, 0.5), Quantile(lengths, 0.9), lengths.back()};
}

std::string Tournament::TableText(const std::vector<WeaponRow>& rows, const std::vector<Result>& results) {
    std::ostringstream text;
    // Precision stays in force until changed, unlike setw, which covers one item. That is why each
    // row goes back to one decimal after its damage column.
    text << std::fixed << std::setprecision(1);
    text << "weapon  bouts   wins  losses  draws  win rate  damage/bout\n";
    for (const WeaponRow& row : rows)
        text << std::setw(6) << row.weapon << std::setw(7) << row.bouts << std::setw(7) << row.wins << std::setw(8)
             << row.losses << std::setw(7) << row.draws << std::setw(9) << 100.0 * row.WinRate() << "%"
             << std::setw(13) << std::setprecision(2) << (row.bouts ? row.damageDealt / row.bouts : 0.0)
             << std::setprecision(1) << "\n";
    const auto lengths = LengthSummary(results);
    int unstarted = 0, knockOuts = 0;
    for (const Result& r : results) {
        unstarted += r.winner == "none";
        knockOuts += r.knockOut;
    }
    text << "match length (game s): min " << lengths[0] << ", median " << lengths[1] << ", p90 " << lengths[2]
         << ", max " << lengths[3] << "\n";
    text << "bouts ended by a knock-out: " << knockOuts << " of " << results.size() << "\n";
    if (unstarted) text << unstarted << " bouts never started (see a bout's own run for why)\n";
    return text.str();
}

// The arrays come into being with their first push_back, so with no rows or no results the
// "weapons" or "bouts" key is absent.
std::string Tournament::ReportJson(const std::vector<WeaponRow>& rows, const std::vector<Result>& results) {
    nlohmann::json doc;
    for (const WeaponRow& row : rows)
        doc["weapons"].push_back({{"weapon", row.weapon}, {"bouts", row.bouts}, {"wins", row.wins},
                                  {"losses", row.losses}, {"draws", row.draws}, {"win_rate", row.WinRate()},
                                  {"damage_per_bout", row.bouts ? row.damageDealt / row.bouts : 0.0}});
    const auto lengths = LengthSummary(results);
    doc["match_seconds"] = {{"min", lengths[0]}, {"median", lengths[1]}, {"p90", lengths[2]}, {"max", lengths[3]}};
    for (const Result& r : results)
        doc["bouts"].push_back({{"weapons", {r.bout.first, r.bout.second}}, {"seed", r.bout.seed}, {"winner", r.winner},
                                {"game_seconds", r.seconds}, {"hp", {r.firstHp, r.secondHp}},
                                {"knock_out", r.knockOut}});
    return doc.dump(1) + "\n";
}

// Returns 1 when the work folder, a child process or the report file fails. Bouts that never
// started do not change the result code; they show up in the table text.
int Tournament::Run(const CommandLine& options, std::ostream& out, std::ostream& err) {
    std::vector<int> weapons = options.tournamentWeapons;
    if (weapons.empty())
        for (int w = 1; w <= kAllWeapons; ++w) weapons.push_back(w);
    const std::vector<Bout> bouts = Schedule(weapons, options.tournamentSeeds);
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one job.
    const int jobs = options.tournamentJobs > 0 ? options.tournamentJobs
                                                : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::error_code error;
    // The process id keeps tournaments that run at the same time in separate folders.
    const fs::path root = fs::temp_directory_path(error) / ("tumblekin-tournament-" + std::to_string(getpid()));
    // create_directories returns false for a folder that already exists, so a leftover with the
    // same name has to go first or the check below would fail.
    fs::remove_all(root, error);
    if (!fs::create_directories(root, error)) {
        err << "tumblekin: --tournament: cannot make a work folder in " << root.parent_path().string() << ": "
            << error.message() << "\n";
        return 1;
    }
    const bool terminal = isatty(2);
    std::vector<Result> results(bouts.size());
    std::vector<Running> running;
    size_t next = 0, done = 0;
    while (done < bouts.size()) {
        while (next < bouts.size() && static_cast<int>(running.size()) < jobs) {
            const fs::path folder = root / std::to_string(next);
            fs::create_directories(folder, error);
            const pid_t pid = SpawnBout(BoutArguments(options, bouts[next], folder), folder);
            if (pid < 0) {
                err << "\ntumblekin: --tournament: cannot start a bout process\n";
                fs::remove_all(root, error);
                return 1;
            }
            running.push_back({pid, next, folder});
            ++next;
        }
        int status = 0;
        // Blocks until some child ends, which frees a slot for the next bout. The exit status is
        // not looked at; the result comes from the bout's output file.
        const pid_t ended = waitpid(-1, &status, 0);
        if (ended < 0) break;
        auto it = std::find_if(running.begin(), running.end(), [ended](const Running& r) { return r.pid == ended; });
        // A child that is not one of the bouts is reaped and otherwise ignored.
        if (it == running.end()) continue;
        // Stored by schedule index, so the report keeps the schedule's order whichever bout ends
        // first. The file has to be read before its folder is removed, and erase comes last
        // because it invalidates the iterator.
        results[it->index] = ReadBout(bouts[it->index], it->folder);
        fs::remove_all(it->folder, error);
        running.erase(it);
        ++done;
        if (terminal) ShowProgress(err, done, bouts.size());
    }
    if (terminal) err << "\n";
    fs::remove_all(root, error);

    const auto rows = Table(results);
    out << TableText(rows, results);
    if (!options.tournamentOut.empty()) {
        std::ofstream file(options.tournamentOut);
        file << ReportJson(rows, results);
        // A file that could not be opened also leaves the stream failed, so this one check covers
        // opening too.
        if (!file) {
            err << "tumblekin: --tournament: cannot write " << options.tournamentOut.string() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace Tumblekin
