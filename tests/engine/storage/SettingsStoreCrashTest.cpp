#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "StoreTestFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

using test::StoreTestFolder;

// Reads one int32 from the pipe; false at end of stream.
bool ReadNumber(int fd, int32_t& number) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&number);
    while (got < sizeof number) {
        const ssize_t n = read(fd, bytes + got, sizeof number - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int reportFd) {
    Log::SetQuiet(true);
    auto store = SettingsStore::Open(file);
    // Bounded, so an orphaned writer stops by itself.
    for (int32_t counter = 1; counter <= 200000; ++counter) {
        store->SetInt("Counter", counter);
        store->SetInt("Level" + std::to_string(counter), counter);
        store->Flush();
        if (write(reportFd, &counter, sizeof counter) != sizeof counter) _exit(1);
    }
    _exit(0);
}

// What the player saw (a flushed value reported to the parent) must survive a kill at any moment.
TEST(SettingsStoreCrash, EveryFlushedWriteSurvivesSigkill) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    int report[2];
    ASSERT_EQ(pipe(report), 0);

    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(report[0]);
        WriteUntilKilled(file, report[1]);
    }
    close(report[1]);

    std::vector<int32_t> reported;
    int32_t number = 0;
    while (reported.size() < 300 && ReadNumber(report[0], number)) reported.push_back(number);
    kill(writer, SIGKILL);
    // Flushes that finished after the last read are allowed to be there too; none may be missing.
    int status = 0;
    waitpid(writer, &status, 0);
    close(report[0]);
    ASSERT_EQ(reported.size(), 300u);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";

    auto store = SettingsStore::Open(file);
    EXPECT_GE(store->GetInt("Counter"), reported.back());
    for (const int32_t value : reported) {
        ASSERT_EQ(store->GetInt("Level" + std::to_string(value), -1), value) << "lost flushed write " << value;
    }
}

// Holds the WAL's writer lock from another process, as a second running copy of the game would,
// so that the store's next transaction fails with "busy" until the lock is let go.
class ForeignLock {
public:
    explicit ForeignLock(const std::filesystem::path& sharedMemoryFile) {
        if (pipe(locked_) != 0 || pipe(release_) != 0) return;
        holder_ = fork();
        if (holder_ == 0) HoldLock(sharedMemoryFile);
        close(locked_[1]);
        close(release_[0]);
        char ready = 0;
        held_ = read(locked_[0], &ready, 1) == 1 && ready == 'y';
    }
    ~ForeignLock() { Release(); }

    bool Held() const { return held_; }
    void Release() {
        if (holder_ <= 0) return;
        close(release_[1]);
        waitpid(holder_, nullptr, 0);
        close(locked_[0]);
        holder_ = -1;
    }

private:
    [[noreturn]] void HoldLock(const std::filesystem::path& sharedMemoryFile) {
        close(locked_[0]);
        close(release_[1]);
        const int fd = open(sharedMemoryFile.c_str(), O_RDWR);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 120;  // SQLite's WAL writer lock byte, held by whoever is writing
        lock.l_len = 1;
        const char ready = (fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0) ? 'y' : 'n';
        if (write(locked_[1], &ready, 1) != 1) _exit(1);
        char ignored;
        while (read(release_[0], &ignored, 1) > 0) {
        }
        _exit(0);
    }

    int locked_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t holder_ = -1;
    bool held_ = false;
};

TEST(SettingsStoreCrash, FailedFlushIsLoggedOnceAndKeepsTheWritesForTheNextFlush) {
    StoreTestFolder folder;
    const auto file = folder / "prefs.db";
    auto store = SettingsStore::Open(file);
    store->SetInt("Before", 1);
    store->Flush();

    ForeignLock lock(file.string() + "-shm");
    ASSERT_TRUE(lock.Held());
    LogCapture log;
    store->SetInt("钱", 80);
    store->Flush();
    store->Flush();
    EXPECT_TRUE(store->HasPendingWrites());
    EXPECT_EQ(log.Count("Settings store \"" + file.string() + "\": saving failed"), 1);

    lock.Release();
    store->Flush();
    EXPECT_FALSE(store->HasPendingWrites());
    EXPECT_TRUE(log.Contains("saving works again"));
    store.reset();
    EXPECT_EQ(SettingsStore::Open(file)->GetInt("钱"), 80);
}

}  // namespace
}  // namespace engine
