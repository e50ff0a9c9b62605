// How long the game state takes to come back from the settings store at every match start, and
// what one frame's save costs. Goal: LoadData well under 1 ms.
#include "GameBenchMain.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "state/CustomConstants.h"
#include "state/StoreKeys.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace keys = Tumblekin::StoreKeys;

std::filesystem::path MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumblekin-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

// A store as a seasoned player's file holds it: every key of the system plus a shop full of cards.
void FillWithEveryKey(engine::SettingsStore& store) {
    int32_t value = 1;
    for (std::string_view key :
         {keys::Cash, keys::PlayerLevel, keys::CurrentMap, keys::MapSequence, keys::LevelCount, keys::LevelCount2P,
          keys::LevelCount3P, keys::LevelCount4P, keys::LevelCountBoss, keys::LevelCountSurvival,
          keys::LevelCountSurvivalSquidGame, keys::LevelCountSurvivalSprunki, keys::BossCount,
          keys::BossCountTwoPlayer, keys::WeaponPlayer, keys::WeaponEnemy, keys::SkinPlayer, keys::ColorPlayer,
          keys::PremiumSkinPlayer, keys::Sound, keys::Music, keys::Vibration, keys::SpecailSkin,
          keys::Unlocked3PlayerMode, keys::Unlocked4PlayerMode, keys::UnlockedBossPlayerMode,
          keys::UnlockedSurvivalPlayerMode, keys::UnlockedSquidPlayerMode, keys::UnlockedSprunkiPlayerMode,
          keys::OpenAdOnStart, keys::OpenAdShown, keys::RATE_KEY, keys::GameSession, keys::CurrentTipIndex,
          keys::ByteBrewConstant, keys::DayCount})
        store.SetInt(key, value++ % 2);
    store.SetFloat(keys::CurrentEXP, 0.35f);
    store.SetString(keys::FirstOpenDate, "2024-05-01 12:00:00");
    for (int card = 0; card < 120; ++card)
        store.SetInt(keys::ShopCardKey(Tumblekin::CustomizationIdentifier::Weapons, "Card" + std::to_string(card)),
                     card * 10);
    store.Flush();
}

void BM_LoadDataFromFullStore(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder = MakeFolder();
    {
        auto writer = engine::SettingsStore::Open(folder / "prefs.db");
        FillWithEveryKey(*writer);
    }
    auto store = engine::SettingsStore::Open(folder / "prefs.db");
    engine::Prefs::Use(store.get());
    for (auto _ : state) {
        Tumblekin::CustomConstants::LoadData();
        benchmark::DoNotOptimize(Tumblekin::CustomConstants::cash);
    }
    engine::Prefs::Use(nullptr);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadDataFromFullStore)->Unit(benchmark::kMicrosecond);

// The end-of-frame save after one change (a coin award), with fsync to the disk.
void BM_FlushOneWriteToFile(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder = MakeFolder();
    auto store = engine::SettingsStore::Open(folder / "prefs.db");
    FillWithEveryKey(*store);
    int32_t coins = 0;
    for (auto _ : state) {
        store->SetInt(keys::Cash, ++coins);
        store->Flush();
    }
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FlushOneWriteToFile)->Unit(benchmark::kMicrosecond);

// Opening the file and loading it into memory, as at start-up.
void BM_OpenFullStore(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::filesystem::path folder = MakeFolder();
    {
        auto writer = engine::SettingsStore::Open(folder / "prefs.db");
        FillWithEveryKey(*writer);
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::SettingsStore::Open(folder / "prefs.db"));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace

TUMBLEKIN_GAME_BENCHMARK_MAIN();
