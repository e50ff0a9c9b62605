// How well the fighters hold together in real play: whole headless autoplay matches (the same
// bot as --autoplay, through the shipped scenes and templates), one run per weapon number the
// human fighter can carry, from a fresh data folder each. After every physics step of a running
// match it reads the anchor separation of every hinge inside every living fighter (neck, waist,
// shoulders, elbows, hips, knees), and how far each fighter's torso leans.
//
//   build/bench/bench_FighterJoints [--benchmark_filter=Weapon/7] [--matches=N] [--mode=NAME]
//                                   [--assets=DIR] [--iterations=VELOCITY,POSITION]
//
// Counters per weapon: worst and 99th-percentile separation in units and as a share of the
// fighter's limb length, the share of steps a fighter spent knocked down (torso past 60 degrees)
// and how many times a fighter went down and got back up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AutoplayBot.h"
#include "app/AutoplayDriver.h"
#include "app/GameRegistrations.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "fighters/Jambe.h"
#include "fighters/Player.h"
#include "fighters/barre.h"
#include "match/CustomGameManager.h"
#include "weapons/WeaponBase.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

namespace {

using namespace Tumblekin;

std::string gMode = "TwoPlayerMode";
std::string gAssets;  // another content folder, to compare with older templates
int gVelocityIterations = 0, gPositionIterations = 0;  // 0: the world's own
int gMatches = 1;

constexpr float kDownDegrees = 60.0f;

float Lean(const engine::Rigidbody2D& torso) {
    float degrees = std::fmod(torso.rotation(), 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return std::fabs(degrees);
}

float LimbLength(const Player& fighter) {
    const Jambe* leg = fighter.Thigh1.Get();
    const engine::Rigidbody2D* thigh = leg ? leg->rb.Get() : nullptr;
    const auto* box = thigh ? thigh->GetComponent<engine::BoxCollider2D>() : nullptr;
    if (!box) return 1.0f;
    return box->size.y * std::fabs(thigh->transform().lossyScale().y);
}

bool IsFighterBody(const Player& fighter, const engine::Rigidbody2D* body) {
    for (const auto& handle : fighter.AllRigidBodies)
        if (handle.Get() == body) return true;
    return false;
}

// Watches every living fighter after every physics step of a running match.
class JointWatch : public engine::EngineSystem {
public:
    int Order() const override { return 100; }  // after the physics world's step

    void PhysicsStep(float) override {
        const CustomGameManager* manager = CustomGameManager::Existing();
        if (!manager || !manager->gameStarted || manager->isGameOver) return;
        CountStep();
        for (Player* fighter : engine::FindObjectsOfType<Player>()) {
            const barre* bar = fighter->healthBar.Get();
            if (!bar || bar->Hp <= 0.0f) continue;
            Watch(*fighter);
        }
    }

    std::vector<float> gaps, shares;
    std::map<std::string, std::vector<float>> byHinge;
    float worst = 0.0f;
    std::string worstWhere;
    long fighterSteps = 0, downSteps = 0;
    int knockdowns = 0, getUps = 0;

private:
    void Watch(const Player& fighter) {
        const float limb = LimbLength(fighter);
        for (const auto& handle : fighter.AllRigidBodies) {
            const engine::Rigidbody2D* body = handle.Get();
            if (!body) continue;
            for (const engine::HingeJoint2D* hinge : body->gameObject().GetComponents<engine::HingeJoint2D>()) {
                if (!hinge->IsInWorld() || !IsFighterBody(fighter, hinge->connectedBody.Get())) continue;
                const float gap = hinge->anchorSeparation();
                gaps.push_back(gap);
                byHinge[fighter.gameObject().name + "/" + body->gameObject().name + "-" +
                        hinge->connectedBody->gameObject().name]
                    .push_back(gap);
                shares.push_back(gap / limb);
                if (gap > worst) {
                    worst = gap;
                    worstWhere = fighter.gameObject().name + "/" + body->gameObject().name + "-" +
                                 hinge->connectedBody->gameObject().name + WeaponState(fighter);
                }
            }
        }
        if (const engine::Rigidbody2D* torso = fighter.Torso2.Get()) {
            const bool down = Lean(*torso) > kDownDegrees;
            ++fighterSteps;
            if (down) ++downSteps;
            bool& wasDown = down_[&fighter];
            if (wasDown && !down) ++getUps;
            if (!wasDown && down) ++knockdowns;
            wasDown = down;
        }
    }

    // What the fighter's weapon was doing: its special's cooldown, and whether the fighter's
    // torso sat on the pass-through layer (a ghost).
    static std::string WeaponState(const Player& fighter) {
        std::string state;
        for (const WeaponBase* weapon : fighter.gameObject().GetComponentsInChildren<WeaponBase>(false))
            state += std::string(" ") + weapon->TypeName() + ":cd" + std::to_string(weapon->Cooldown);
        if (const engine::Rigidbody2D* torso = fighter.Torso2.Get())
            state += " layer" + std::to_string(torso->gameObject().layer());
        return state + " step" + std::to_string(step_);
    }

    std::map<const Player*, bool> down_;
    static inline long step_ = 0;

public:
    void CountStep() { ++step_; }
};

JointWatch* gWatch = nullptr;
int gWeapon = 1;

// The real autoplay bot; it also sets the weapon once the saved game is open and lets the
// watch ride along.
class WatchedBot : public AutoplayBot {
public:
    WatchedBot(Request request, std::ostream& out, std::ostream& err) : AutoplayBot(std::move(request), out, err) {}
    ~WatchedBot() override { engine::Runtime::Get().RemoveSystem(gWatch); }
    void Start() override {
        engine::Prefs::SetInt(StoreKeys::WeaponPlayer, gWeapon);
        if (gVelocityIterations > 0) engine::PhysicsWorld::Get().velocityIterations = gVelocityIterations;
        if (gPositionIterations > 0) engine::PhysicsWorld::Get().positionIterations = gPositionIterations;
        engine::Runtime::Get().AddSystem(gWatch);
        AutoplayBot::Start();
    }
};

float Percentile(std::vector<float> values, float share) {
    if (values.empty()) return 0.0f;
    auto at = values.begin() + static_cast<long>(share * static_cast<float>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// The three hinges that open most often: each one's 99th percentile.
std::string WidestHinges(const std::map<std::string, std::vector<float>>& byHinge) {
    std::vector<std::pair<float, std::string>> ranked;
    for (const auto& [name, values] : byHinge) ranked.emplace_back(Percentile(values, 0.99f), name);
    std::sort(ranked.rbegin(), ranked.rend());
    std::string text = "| widest p99:";
    for (size_t i = 0; i < std::min<size_t>(3, ranked.size()); ++i)
        text += " " + ranked[i].second + "=" + std::to_string(ranked[i].first).substr(0, 5);
    return text;
}

// Outcome and length of each match, from the bot's lines.
std::string MatchSummary(const std::string& lines) {
    std::string summary;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        const auto outcome = line.find("\"outcome\":\"");
        const auto seconds = line.find("\"game_seconds\":");
        if (outcome == std::string::npos || seconds == std::string::npos) continue;
        const auto end = line.find('"', outcome + 11);
        summary += line.substr(outcome + 11, end - outcome - 11) + "@" +
                   line.substr(seconds + 15, line.find(',', seconds) - seconds - 15) + "s ";
    }
    return summary;
}

void Weapon(benchmark::State& state) {
    gWeapon = static_cast<int>(state.range(0));
    for (auto _ : state) {
        JointWatch watch;
        gWatch = &watch;
        AutoplayDriver::Install([](const AutoplayDriver::Request& request) -> std::unique_ptr<AutoplayDriver> {
            return std::make_unique<WatchedBot>(request, *request.out, *request.err);
        });
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("tumblekin-joints-" + std::to_string(gWeapon));
        std::filesystem::remove_all(data);
        CustomConstants::ResetToStartValues();  // every run starts as a new player
        std::ostringstream out, err;
        std::vector<std::string> args{"--headless", "--autoplay", gMode, "--matches", std::to_string(gMatches),
                                      "--seed", std::to_string(1000 + gWeapon), "--data-dir", data.string()};
        if (!gAssets.empty()) args.insert(args.end(), {"--assets", gAssets});
        const int status = App::Main(args, out, err);
        std::filesystem::remove_all(data);
        if (status != 0) state.SkipWithError(("the autoplay run failed: " + err.str()).c_str());
        state.counters["worst"] = watch.worst;
        state.counters["worstLimb"] = Percentile(watch.shares, 1.0f);
        state.counters["p99"] = Percentile(watch.gaps, 0.99f);
        state.counters["p99Limb"] = Percentile(watch.shares, 0.99f);
        state.counters["median"] = Percentile(watch.gaps, 0.5f);
        state.counters["downShare"] =
            watch.fighterSteps ? static_cast<double>(watch.downSteps) / static_cast<double>(watch.fighterSteps) : 0.0;
        state.counters["knockdowns"] = watch.knockdowns;
        state.counters["getUps"] = watch.getUps;
        state.SetLabel(watch.worstWhere + " " + MatchSummary(out.str()) + WidestHinges(watch.byHinge));
        gWatch = nullptr;
    }
}

}  // namespace

BENCHMARK(Weapon)->DenseRange(1, 31)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--matches=", 0) == 0) {
            gMatches = std::max(1, std::stoi(arg.substr(10)));
        } else if (arg.rfind("--iterations=", 0) == 0) {
            const std::string pair = arg.substr(13);
            gVelocityIterations = std::stoi(pair);
            gPositionIterations = std::stoi(pair.substr(pair.find(',') + 1));
        } else if (arg.rfind("--assets=", 0) == 0) {
            gAssets = arg.substr(9);
        } else if (arg.rfind("--mode=", 0) == 0) {
            gMode = arg.substr(7);
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    engine::Log::SetQuiet(true);
    Tumblekin::RegisterGameContent(engine::ComponentRegistry::Get());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
