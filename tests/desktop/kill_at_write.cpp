// Preloaded into the real program by the kill cases, it ends the program at a chosen write to its save, and nowhere
// else: not before, not after, whatever the machine's load. It sees every write, pwrite and pwrite64 of the process
// and acts only on those to the files of one save (save.db and the files beside it that share its name):
//   PARVOLA_WATCHED_SAVE  the save's path, with no symbolic link on the way;
//   PARVOLA_WRITE_TALLY   a file that arms the count while it exists: each write to the save from then on is counted,
//                         and the count so far is kept in the file, as "<count>" or "<count> killed";
//   PARVOLA_KILL_AT_WRITE the count at which the program ends with SIGKILL, right after that write was made.
// Writes that come before the tally exists, or after a kill, are not counted.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

using Write = ssize_t (*)(int, const void*, size_t);
using PositionedWrite = ssize_t (*)(int, const void*, size_t, off_t);
using PositionedWrite64 = ssize_t (*)(int, const void*, size_t, off64_t);

template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

const char* setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// Whether `fd` is open on the save or on a file beside it named after it ("save.db-wal", "save.db-shm").
bool isOnTheSave(int fd) {
    static const char* save = setting("PARVOLA_WATCHED_SAVE");
    if (!save || fd < 0) return false;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path);
    if (length <= 0 || length == sizeof path) return false;
    const std::string_view opened{path, static_cast<std::size_t>(length)};
    const std::string_view watched{save};
    return opened.starts_with(watched) && (opened.size() == watched.size() || opened[watched.size()] == '-');
}

/// Counts a write to the save that was just made, if the tally is armed, and ends the program if it is the one
/// asked for.
void count() {
    static const char* tally = setting("PARVOLA_WRITE_TALLY");
    static const char* killAt = setting("PARVOLA_KILL_AT_WRITE");
    static std::atomic<long> made{0};
    if (!tally) return;
    const int file = open(tally, O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (file < 0) return;  // not armed yet
    const long now = ++made;
    const bool last = killAt && now == std::atol(killAt);
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%ld%s", now, last ? " killed" : "");
    static const Write realWrite = next<Write>("write");
    realWrite(file, text, static_cast<size_t>(length));
    close(file);
    if (last) raise(SIGKILL);
}

/// What the write left in errno is kept for its caller.
void countIfOnTheSave(int fd) {
    const int error = errno;
    if (isOnTheSave(fd)) count();
    errno = error;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) ssize_t write(int fd, const void* bytes, size_t size) {
    static const Write real = next<Write>("write");
    const ssize_t done = real(fd, bytes, size);
    countIfOnTheSave(fd);
    return done;
}

__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
    static const PositionedWrite real = next<PositionedWrite>("pwrite");
    const ssize_t done = real(fd, bytes, size, offset);
    countIfOnTheSave(fd);
    return done;
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* bytes, size_t size, off64_t offset) {
    static const PositionedWrite64 real = next<PositionedWrite64>("pwrite64");
    const ssize_t done = real(fd, bytes, size, offset);
    countIfOnTheSave(fd);
    return done;
}
}
