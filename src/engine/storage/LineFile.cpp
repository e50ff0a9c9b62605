#include "engine/storage/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {
namespace {

std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

// The length of the file up to and including its last newline: what is left after a torn line.
off_t WholeLinesLength(int fd, off_t size) {
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = end > off_t(sizeof buffer) ? end - off_t(sizeof buffer) : 0;
        const ssize_t got = pread(fd, buffer, static_cast<size_t>(end - start), start);
        if (got <= 0) return size;  // unreadable: leave it as it is
        for (ssize_t i = got - 1; i >= 0; --i)
            if (buffer[i] == '\n') return start + i + 1;
        end = start;
    }
    return 0;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(fd, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            if (step == 0) errno = ENOSPC;
            return false;
        }
        written += static_cast<size_t>(step);
    }
    return true;
}

}  // namespace

bool LineFile::Append(const std::filesystem::path& file, std::string_view line, std::string& error) {
    const int fd = open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Why("cannot open \"" + file.string() + "\"");
        return false;
    }
    fchmod(fd, S_IRUSR | S_IWUSR);  // also a log made by an earlier version under a loose umask
    struct stat info {};
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) error = "\"" + file.string() + "\" is not a regular file";
    off_t size = ok ? info.st_size : 0;
    if (ok && size > 0) {
        const off_t whole = WholeLinesLength(fd, size);
        if (whole != size && ftruncate(fd, whole) == 0) size = whole;
    }
    std::string record(line);
    record += '\n';
    if (ok && !WriteAll(fd, record)) {
        error = Why("cannot write to \"" + file.string() + "\"");
        // Part of the line may have landed: take it back so the file ends with a whole line.
        const bool restored = ftruncate(fd, size) == 0;
        (void)restored;  // nothing more can be done on a disk that refuses both
        ok = false;
    }
    close(fd);
    return ok;
}

}  // namespace engine
