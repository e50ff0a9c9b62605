#include "engine/core/Log.h"
#include "engine/storage/LineFile.h"
#include "engine/storage/SettingsStore.h"
#include "StoreTestFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

using test::StoreTestFolder;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool AnyBrokenCopy(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".broken-") != std::string::npos) return true;
    return false;
}

void SaveCoins(const std::filesystem::path& file, int32_t coins) {
    auto store = SettingsStore::Open(file);
    store->SetInt("钱", coins);
    store->SetString("FirstOpenDate", "12/24/2026 10:00:00");
}

// The schema version is the big-endian "user version" at byte 60 of the file header.
void MarkAsWrittenByVersion(const std::filesystem::path& file, unsigned char version) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(60);
    const char bytes[4] = {0, 0, 0, static_cast<char>(version)};
    out.write(bytes, 4);
}

// A newer game's save is its player's progress too: shown, never changed, never moved aside.
TEST(SettingsStoreHostile, StoreOfANewerVersionIsShownReadOnlyAndLeftUntouched) {
    StoreTestFolder folder;
    const auto file = folder / "settings.db";
    SaveCoins(file, 4321);
    MarkAsWrittenByVersion(file, 2);
    const std::string before = Bytes(file);

    LogCapture log;
    {
        auto store = SettingsStore::Open(file);
        EXPECT_EQ(store->GetInt("钱", 50), 4321);
        EXPECT_FALSE(store->IsBackedByFile());
        store->SetInt("钱", 1);
        store->Flush();
    }
    EXPECT_TRUE(log.Contains("written by a newer version of the game"));
    EXPECT_TRUE(log.Contains("opened read-only"));
    EXPECT_FALSE(AnyBrokenCopy(folder.Path()));
    EXPECT_EQ(Bytes(file), before);
}

// A full disk, played by a file-size limit in a child process (which binds a root user too): the
// store's shared-memory file cannot grow, so the store cannot be opened for writing. The saved
// progress must still show, with the reason in the log, and the file must stay where it is.
TEST(SettingsStoreHostile, StoreThatCannotBeWrittenStillShowsTheSavedProgress) {
    StoreTestFolder folder;
    const auto file = folder / "settings.db";
    SaveCoins(file, 777);
    ASSERT_LT(std::filesystem::file_size(file), 16384u);

    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{16384, 16384};
        setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture log;
        auto store = SettingsStore::Open(file);
        int faults = 0;
        if (store->GetInt("钱", 50) != 777) faults |= 1;
        if (store->GetString("FirstOpenDate") != "12/24/2026 10:00:00") faults |= 2;
        if (store->IsBackedByFile()) faults |= 4;
        if (!log.Contains("cannot be written") || !log.Contains("your saved progress is shown")) faults |= 8;
        _exit(faults);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 coins, 2 text, 4 opened for writing, 8 no message";
    EXPECT_FALSE(AnyBrokenCopy(folder.Path()));
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("钱", 50), 777);
}

TEST(SettingsStoreHostile, ValueOfAnotherTypeUnderAKeyIsReportedOnceByName) {
    StoreTestFolder folder;
    const auto file = folder / "settings.db";
    {
        auto store = SettingsStore::Open(file);
        store->SetString("钱", "lots");
        store->SetFloat("PlayerLevel", 2.5f);
    }
    auto store = SettingsStore::Open(file);
    LogCapture log;
    EXPECT_EQ(store->GetInt("钱", 50), 50);
    EXPECT_EQ(store->GetInt("钱", 50), 50);
    EXPECT_EQ(store->GetInt("PlayerLevel", 1), 1);
    EXPECT_EQ(log.Count("key \"钱\" holds text (\"lots\"), not an integer; using 50 instead"), 1);
    EXPECT_TRUE(log.Contains("key \"PlayerLevel\" holds a real number"));
}

// Whatever umask the game was started with, the saved game is the user's alone.
TEST(SettingsStoreHostile, DataFolderAndStoreFilesAreOwnerOnly) {
    StoreTestFolder folder;
    const auto data = folder / "data";
    const mode_t previous = umask(0);
    {
        auto store = SettingsStore::Open(data / "settings.db");
        store->SetInt("钱", 60);
        store->Flush();
        std::string error;
        ASSERT_TRUE(LineFile::Append(data / "analytics.jsonl", "{}", error)) << error;
        for (const char* name : {"settings.db", "settings.db-wal", "settings.db-shm", "analytics.jsonl"}) {
            if (!std::filesystem::exists(data / name)) continue;
            EXPECT_EQ(std::filesystem::status(data / name).permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << name;
        }
    }
    umask(previous);
    EXPECT_EQ(std::filesystem::status(data).permissions(), std::filesystem::perms::owner_all);
}

// A full disk, played by a file-size limit in a child process: the failed append leaves the
// file exactly as it was, so no torn line remains for the next launch to append onto.
TEST(LineFileTest, AppendThatDoesNotFitLeavesNoTornLine) {
    StoreTestFolder folder;
    const auto file = folder / "analytics.jsonl";
    std::string error;
    ASSERT_TRUE(LineFile::Append(file, R"({"event":"first"})", error));
    const std::string before = Bytes(file);

    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{static_cast<rlim_t>(before.size() + 10), static_cast<rlim_t>(before.size() + 10)};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string why;
        const bool written = LineFile::Append(file, std::string(100, 'x'), why);
        _exit(!written && why.find("cannot write") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the append reported its failure";
    EXPECT_EQ(Bytes(file), before);
}

TEST(LineFileTest, LineTornByAnEarlierCrashIsCutBeforeTheNextOne) {
    StoreTestFolder folder;
    const auto file = folder / "analytics.jsonl";
    std::ofstream(file, std::ios::binary) << "{\"event\":\"whole\"}\n{\"event\":\"to";
    std::string error;
    ASSERT_TRUE(LineFile::Append(file, R"({"event":"next"})", error)) << error;
    EXPECT_EQ(Bytes(file), "{\"event\":\"whole\"}\n{\"event\":\"next\"}\n");
}

}  // namespace
}  // namespace engine
