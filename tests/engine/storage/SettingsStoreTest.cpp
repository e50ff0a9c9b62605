/*
 * Exercises the settings store through its public calls, mostly on real files in a throwaway
 * folder. The usual path is to open a store in an inner scope, write, flush, let the scope close
 * it, then open the same path again, so what comes back must have come from the file. Two
 * parameterised suites send a table of typed values and a set of file damages through one test
 * body apiece. Where log messages matter, the capture is created before the store is opened,
 * because opening is what reports.
 */
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "StoreTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <variant>

namespace engine {
namespace {

using test::StoreTestFolder;

// Picks the setter from the type the variant holds at run time, so one test body can store an
// integer, a float or a text.
void Write(SettingsStore& store, std::string_view key, const SettingsValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // T is the bare type because decay_t strips the const reference; with it left on,
            // neither comparison could match. The discarded branches are not compiled, so
            // SetString is not instantiated with a number.
            if constexpr (std::is_same_v<T, int32_t>) store.SetInt(key, v);
            else if constexpr (std::is_same_v<T, float>) store.SetFloat(key, v);
            else store.SetString(key, v);
        },
        value);
}

// Reads the key with the getter of the value's own type; a sentinel fallback shows a miss.
SettingsValue ReadLike(const SettingsStore& store, std::string_view key, const SettingsValue& like) {
    // No row of kTypedValues holds 12345 or "<absent>", so a miss cannot be mistaken for the
    // expected value.
    if (std::holds_alternative<int32_t>(like)) return store.GetInt(key, 12345);
    if (std::holds_alternative<float>(like)) return store.GetFloat(key, 12345.0f);
    return store.GetString(key, "<absent>");
}

// One row of the round-trip table. The name is kept apart from the key because it becomes part of
// the test's name, where a key such as "钱" would not do.
struct TypedValue {
    const char* name;
    const char* key;
    // The alternative held here decides both the setter and the getter that the test uses.
    SettingsValue value;
};

// The rows sit at the edges: both int32_t limits, the largest float, empty text, and UTF-8 in a
// value and in a key. -1.5e-7f would turn into zero if it passed through text with six decimals.
// The explicit int32_t and std::string fix which alternative the variant holds.
const TypedValue kTypedValues[] = {
    {"Zero", "Zero", int32_t{0}},
    {"Negative", "Negative", int32_t{-7}},
    {"IntMin", "IntMin", std::numeric_limits<int32_t>::min()},
    {"IntMax", "IntMax", std::numeric_limits<int32_t>::max()},
    {"Experience", "CurrentEXP", 0.35f},
    {"NegativeTinyFloat", "Tiny", -1.5e-7f},
    {"LargestFloat", "Huge", std::numeric_limits<float>::max()},
    {"EmptyText", "Empty", std::string()},
    {"Utf8Text", "Date", std::string("2024-05-01 12:00 héllo 钱")},
    {"Utf8Key", "钱", int32_t{50}},
};

class SettingsStoreTypes : public ::testing::TestWithParam<TypedValue> {
protected:
    StoreTestFolder folder_;
};

// Reads the value twice: from the open store before any flush, then from a second store that has
// only the file to go by.
TEST_P(SettingsStoreTypes, ValueKeepsItsTypeAndExactValueAcrossReopen) {
    const TypedValue& c = GetParam();
    const auto file = folder_ / "prefs.db";
    {
        auto store = SettingsStore::Open(file);
        Write(*store, c.key, c.value);
        EXPECT_EQ(ReadLike(*store, c.key, c.value), c.value) << "before flush";
        store->Flush();
    }
    auto reopened = SettingsStore::Open(file);
    ASSERT_TRUE(reopened->HasKey(c.key));
    // Variants compare the held alternative as well as the value, and floats are compared exactly,
    // so a rounded number fails here.
    EXPECT_EQ(ReadLike(*reopened, c.key, c.value), c.value);
}

INSTANTIATE_TEST_SUITE_P(Values, SettingsStoreTypes, ::testing::ValuesIn(kTypedValues),
                         [](const auto& info) { return std::string(info.param.name); });

// No getter converts. The integer 3 is not read as 3.0, and the text "12" is not read as 12; the
// caller's fallback comes back each time, just as for a missing key.
TEST(SettingsStore, ReadingAnotherTypeGivesTheFallbackAlsoAfterReopen) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("Int", 3);
        store->SetFloat("Float", 2.5f);
        store->SetString("Text", "12");
        store->Flush();
    }
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetFloat("Int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("Int", "fb"), "fb");
    EXPECT_EQ(store->GetInt("Float", -1), -1);
    EXPECT_EQ(store->GetString("Float", "fb"), "fb");
    EXPECT_EQ(store->GetInt("Text", -1), -1);
    EXPECT_EQ(store->GetFloat("Text", -1.0f), -1.0f);
    EXPECT_EQ(store->GetInt("Missing", 9), 9);
    EXPECT_FALSE(store->HasKey("Missing"));
}

// The flush between the two writes puts the integer in the file first, so the float has to replace
// a stored value and not just a pending one.
TEST(SettingsStore, OverwriteWithAnotherTypeReplacesTheValue) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("Key", 1);
        store->Flush();
        store->SetFloat("Key", 0.5f);
        store->Flush();
    }
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->GetInt("Key", -1), -1);
    EXPECT_EQ(store->GetFloat("Key"), 0.5f);
}

TEST(SettingsStore, DeletesReachTheFile) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    {
        auto store = SettingsStore::Open(file);
        store->SetInt("Kept", 1);
        store->SetInt("Deleted", 2);
        // Both keys must be in the file before the delete; otherwise the delete would only cancel
        // a pending write.
        store->Flush();
        store->DeleteKey("Deleted");
        EXPECT_FALSE(store->HasKey("Deleted"));
        store->Flush();
    }
    {
        auto store = SettingsStore::Open(file);
        EXPECT_TRUE(store->HasKey("Kept"));
        EXPECT_FALSE(store->HasKey("Deleted"));
        // DeleteAll and the write after it go out in one flush, so their order counts: "Kept" must
        // vanish while "AfterDeleteAll" survives.
        store->DeleteAll();
        store->SetInt("AfterDeleteAll", 3);
        store->Flush();
    }
    auto store = SettingsStore::Open(file);
    EXPECT_FALSE(store->HasKey("Kept"));
    EXPECT_EQ(store->GetInt("AfterDeleteAll"), 3);
}

TEST(SettingsStore, FlushClearsPendingAndClosingWritesWhatWasLeft) {
    StoreTestFolder folder;
    // Neither folder level exists yet, so opening the store has to create them.
    const auto file = folder / "nested" / "deeper" / "prefs.db";
    {
        auto store = SettingsStore::Open(file);
        EXPECT_FALSE(store->HasPendingWrites());
        store->SetInt("Flushed", 1);
        EXPECT_TRUE(store->HasPendingWrites());
        store->Flush();
        EXPECT_FALSE(store->HasPendingWrites());
        // Not flushed on purpose: closing the store at the end of the scope must write it.
        store->SetInt("LeftAtShutdown", 2);
    }
    auto store = SettingsStore::Open(file);
    EXPECT_EQ(store->File(), file);
    EXPECT_EQ(store->GetInt("Flushed"), 1);
    EXPECT_EQ(store->GetInt("LeftAtShutdown"), 2);
}

TEST(SettingsStore, InMemoryStoreWorksWithoutAFile) {
    auto store = SettingsStore::InMemory();
    store->SetString("Name", "value");
    // With no file to write to, a flush must still clear the pending state and keep the value
    // readable.
    store->Flush();
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_EQ(store->GetString("Name"), "value");
    EXPECT_TRUE(store->File().empty());
}

// Damage that a crash, a bad disk or a stray tool can do to the file.
struct Damage {
    const char* name;
    // Gets a path where nothing exists yet, and has to leave a damaged file there.
    void (*apply)(const std::filesystem::path& file);
};

void WriteGarbage(const std::filesystem::path& file) {
    // The fixed seed gives the same 8192 bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 8192; ++i) out.put(static_cast<char>(random()));
}

// A real store whose table pages are overwritten while the header stays valid.
void CorruptPages(const std::filesystem::path& file) {
    {
        auto store = SettingsStore::Open(file);
        // The values alone take 500 * 40 = 20000 bytes, so the file reaches past the region
        // overwritten below.
        for (int i = 0; i < 500; ++i) store->SetString("Key" + std::to_string(i), std::string(40, 'x'));
        store->Flush();
    }
    // Opening for both reading and writing keeps the content; writing alone would truncate the
    // file. Bytes 4196 to 16483 are overwritten and the first 4096 stay as they were.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(4096 + 100);
    for (int i = 0; i < 3 * 4096; ++i) out.put(static_cast<char>(0xA5));
}

class SettingsStoreDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SettingsStoreDamage, BrokenFileIsMovedAsideAndAFreshStoreWorks) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    GetParam().apply(file);

    LogCapture log;
    auto store = SettingsStore::Open(file);

    std::vector<std::filesystem::path> broken;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("prefs.db.broken-")) broken.push_back(entry.path());
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(broken.empty());
    EXPECT_THAT(broken.front().filename().string(), ::testing::MatchesRegex(R"(prefs\.db\.broken-[0-9]{8}-[0-9]{6})"));
    // The text ends at the open bracket because the reason that follows depends on the kind of
    // damage.
    EXPECT_TRUE(log.Contains("Settings store \"" + file.string() + "\" cannot be read ("));
    EXPECT_TRUE(log.Contains("moved it aside as \"" + broken.front().string() + "\""));

    EXPECT_FALSE(store->HasKey("Key0"));
    // Tells a fresh file apart from the in-memory fallback, which would also lack "Key0".
    EXPECT_TRUE(store->IsBackedByFile());
    store->SetInt("钱", 50);
    store->Flush();
    // Closes the store, so the next line reads the value from the new file.
    store.reset();
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("钱"), 50);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreDamage,
                         ::testing::Values(Damage{"GarbageBytes", WriteGarbage}, Damage{"CorruptPages", CorruptPages}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStore, EmptyExistingFileIsAFreshStoreNotABrokenOne) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    // Leaves a file of zero bytes.
    std::ofstream(file).close();
    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(store->IsBackedByFile());
    // One word covers both complaints, "cannot be read" and "cannot be opened".
    EXPECT_EQ(log.Count("cannot"), 0);
}

TEST(SettingsStore, UnwritableLocationLogsAndFallsBackToMemory) {
    StoreTestFolder folder;
    // A regular file where a folder is needed defeats even a root user.
    std::ofstream(folder / "not-a-folder").put('x');
    const auto file = folder / "not-a-folder" / "sub" / "prefs.db";

    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(log.Contains("Settings store \"" + file.string() + "\" cannot be opened ("));
    EXPECT_FALSE(store->IsBackedByFile());
    store->SetInt("钱", 75);
    // Flushing a store that fell back to memory must not lose the value.
    store->Flush();
    EXPECT_EQ(store->GetInt("钱"), 75);
}

TEST(SettingsStore, FolderInPlaceOfTheFileIsLeftAlone) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    std::filesystem::create_directory(file);
    LogCapture log;
    auto store = SettingsStore::Open(file);
    EXPECT_TRUE(log.Contains("cannot be opened"));
    // The folder must still be under its own name, neither renamed as a broken store nor replaced
    // by a file.
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

}  // namespace
}  // namespace engine
