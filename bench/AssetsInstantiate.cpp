// Copying a fighter-sized template during play: 40 objects with 3 components each.
// Goal: at most 100 µs per copy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameBenchMain.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

// Times engine::Instantiate on a template built from generated JSON, so it needs none of the
// game's own asset files. Three small component types are registered by name during static
// initialisation, before main runs. The benchmark writes the JSON into a temporary folder, makes
// that folder the asset root and loads the template once. It then copies the template in the timed
// loop and destroys each copy while the clock is paused.
class BenchBody : public engine::Component {
public:
    const char* TypeName() const override { return "BenchBody"; }
    float mass = 1.0f;
    float gravityScale = 1.0f;
    engine::Vec2 velocity;
    bool frozen = false;
};

class BenchShape : public engine::Component {
public:
    const char* TypeName() const override { return "BenchShape"; }
    engine::Vec2 size{1.0f, 1.0f};
    engine::Vec2 offset;
    bool sensor = false;
};

class BenchLimb : public engine::Component {
public:
    const char* TypeName() const override { return "BenchLimb"; }
    int side = 1;
    float force = 10.0f;
    engine::Handle<engine::GameObject> root;
    engine::Handle<BenchBody> body;
};

// The registered name has to match the "type" string that FighterText writes, and the field names
// its JSON keys.
const engine::ComponentRegistration<BenchBody> kBody("BenchBody", [](auto& f) {
    f.Field("mass", &BenchBody::mass).Field("gravityScale", &BenchBody::gravityScale)
        .Field("velocity", &BenchBody::velocity).Field("frozen", &BenchBody::frozen);
});
const engine::ComponentRegistration<BenchShape> kShape("BenchShape", [](auto& f) {
    f.Field("size", &BenchShape::size).Field("offset", &BenchShape::offset).Field("sensor", &BenchShape::sensor);
});
const engine::ComponentRegistration<BenchLimb> kLimb("BenchLimb", [](auto& f) {
    f.Field("side", &BenchLimb::side).Field("force", &BenchLimb::force)
        .Field("root", &BenchLimb::root).Field("body", &BenchLimb::body);
});

// A root with 39 parts below it in a few levels, every part with all three components.
std::string FighterText() {
    // Returns an object that is still open after its components array, so the caller can add
    // children before the closing brace. The path becomes the limb's "body" reference and leads to
    // the part itself, for example "Fighter/Part3/Part3_1".
    auto part = [](const std::string& name, const std::string& path) {
        return R"({ "name": ")" + name + R"(", "position": [0.5, 0.25], "rotation": 10, "components": [
            { "type": "BenchBody", "mass": 2.5, "velocity": [1, 0] },
            { "type": "BenchShape", "size": [0.5, 1.5], "sensor": false },
            { "type": "BenchLimb", "side": 2, "root": "Fighter", "body": ")" + path + R"(" } ])";
    };
    std::string children;
    // 13 groups of one part and two leaves give 39 objects, and the root makes 40.
    for (int group = 0; group < 13; ++group) {
        std::string name = "Part" + std::to_string(group);
        std::string path = "Fighter/" + name;
        std::string inner;
        for (int leaf = 0; leaf < 2; ++leaf) {
            std::string leafName = name + "_" + std::to_string(leaf);
            // The comma goes before each leaf except the first, because JSON allows no trailing
            // comma.
            inner += std::string(leaf ? "," : "") + part(leafName, path + "/" + leafName) + " }";
        }
        children += std::string(group ? "," : "") + part(name, path) + R"(, "children": [ )" + inner + " ] }";
    }
    return R"({ "objects": [ )" + part("Fighter", "Fighter") + R"(, "children": [ )" + children + " ] } ] }";
}

void BM_InstantiateFortyObjectTemplate(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Runtime::Reset();
    std::string folder = (std::filesystem::temp_directory_path() / "tumblekin-bench-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the string must be writable and holds the
    // real folder name afterwards.
    if (!mkdtemp(folder.data())) std::abort();
    std::filesystem::create_directories(std::filesystem::path(folder) / "templates");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadTemplate reads it.
    std::ofstream(std::filesystem::path(folder) / "templates/Fighter.json") << FighterText();
    engine::Assets::SetRoot(folder);
    std::string error;
    auto fighter = engine::Assets::LoadTemplate("templates/Fighter", error);
    if (!fighter) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["objects"] = static_cast<double>(fighter->ObjectCount());

    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*fighter, engine::Vec2(1, 2), 0.0f);
        benchmark::DoNotOptimize(copy);
        // Clean-up happens off the clock, so only the copy is measured and copies don't pile up
        // across iterations.
        state.PauseTiming();
        engine::Runtime::Get().DestroyImmediate(copy);
        engine::Runtime::Get().Frame(0.0);  // as between two copies in play: starts run, lists compact
        state.ResumeTiming();
    }
    // The next repetition loads the same template name from a new folder, so the cache is emptied
    // first.
    engine::Assets::ClearCache();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_InstantiateFortyObjectTemplate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
