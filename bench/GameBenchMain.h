#pragma once

#include <benchmark/benchmark.h>

#include "app/GameRegistrations.h"
#include "engine/assets/ComponentRegistry.h"

// BENCHMARK_MAIN for programs that read the game's content: the game's types are registered
// first, as the program's start-up does.
#define TUMBLEKIN_GAME_BENCHMARK_MAIN()                                   \
    int main(int argc, char** argv) {                                     \
        Tumblekin::RegisterGameContent(engine::ComponentRegistry::Get()); \
        benchmark::Initialize(&argc, argv);                               \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
        benchmark::RunSpecifiedBenchmarks();                              \
        benchmark::Shutdown();                                            \
        return 0;                                                         \
    }                                                                     \
    int main(int, char**)
