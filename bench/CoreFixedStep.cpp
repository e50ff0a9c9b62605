// One fixed physics step over a full arena's worth of behaviours: 2,000 components
// with empty hooks. Goal: at most 50 µs per step.
#include <benchmark/benchmark.h>

#include "GameBenchMain.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

class EmptyBehaviour : public engine::Component {
public:
    void FixedUpdate() override {}
    void Update() override {}
};

void BM_FixedStepTwoThousandComponents(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Runtime::Reset();
    // 200 objects in 20 trees, 10 behaviours each: the shape of a few fighters and their weapons.
    for (int tree = 0; tree < 20; ++tree) {
        engine::GameObject* root = engine::CreateGameObject("Root" + std::to_string(tree));
        for (int part = 0; part < 10; ++part) {
            engine::GameObject* object =
                part == 0 ? root : engine::CreateGameObject("Part" + std::to_string(part), &root->transform());
            for (int i = 0; i < 10; ++i) object->AddComponent<EmptyBehaviour>();
        }
    }
    engine::Runtime::Get().FixedStep();  // every Start runs once, outside the measurement
    for (auto _ : state) engine::Runtime::Get().FixedStep();
    engine::Runtime::Reset();
}
BENCHMARK(BM_FixedStepTwoThousandComponents)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
