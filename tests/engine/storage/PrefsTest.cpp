/*
 * Checks that the static Prefs calls go to whichever SettingsStore is installed and that Save()
 * flushes it. The tests own the stores they install.
 */
#include "engine/storage/Prefs.h"
#include "StoreTestFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    // An installed store dies with its test, so Prefs must stop pointing at it.
    void TearDown() override { Prefs::Use(nullptr); }
};

TEST_F(PrefsTest, InstalledStoreServesAllCallsAndNullptrReturnsToTheBuiltIn) {
    // The built-in store is shared by the process and may hold earlier keys.
    Prefs::Store().DeleteAll();
    Prefs::SetInt("BuiltIn", 1);

    auto installed = SettingsStore::InMemory();
    Prefs::Use(installed.get());
    EXPECT_EQ(&Prefs::Store(), installed.get());
    EXPECT_FALSE(Prefs::HasKey("BuiltIn"));
    Prefs::SetInt("Int", 4);
    Prefs::SetFloat("Float", 0.35f);
    Prefs::SetString("Text", "钱");
    EXPECT_EQ(installed->GetInt("Int"), 4);
    EXPECT_EQ(Prefs::GetFloat("Float"), 0.35f);
    EXPECT_EQ(Prefs::GetString("Text"), "钱");
    Prefs::DeleteKey("Int");
    EXPECT_FALSE(installed->HasKey("Int"));

    Prefs::Use(nullptr);
    EXPECT_EQ(Prefs::GetInt("BuiltIn"), 1);
    EXPECT_FALSE(Prefs::HasKey("Float"));
}

TEST_F(PrefsTest, SaveMakesTheWritesDurable) {
    test::StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    auto store = SettingsStore::Open(file);
    Prefs::Use(store.get());
    Prefs::SetInt("RATE_KEY", 0);
    Prefs::Save();
    EXPECT_FALSE(store->HasPendingWrites());
    // The fallback of 1 differs from the saved 0, so a lost write would show.
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("RATE_KEY", 1), 0);
}

}  // namespace
}  // namespace engine
