#include "app/RunningGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

namespace {

volatile std::sig_atomic_t raiseAsked = 0;
void onRaiseSignal(int) { raiseAsked = 1; }

std::string lockPath(const std::string& dataDir) { return (std::filesystem::path(dataDir) / "palace.lock").string(); }

// The process that holds an flock on this file, from /proc/locks ("1: FLOCK ADVISORY WRITE PID
// MAJ:MIN:INODE 0 EOF"); 0 when none. The lock file's own text is not trusted for the process:
// an earlier run that crashed leaves its number there.
pid_t lockHolder(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream in(line);
        std::string ordinal, kind, advisory, mode, where;
        long pid = 0;
        if (!(in >> ordinal >> kind) || kind != "FLOCK") continue;
        if (!(in >> advisory >> mode >> pid >> where)) continue;
        const auto lastColon = where.rfind(':');
        if (lastColon == std::string::npos) continue;
        if (std::strtoull(where.c_str() + lastColon + 1, nullptr, 10) == static_cast<unsigned long long>(st.st_ino) && pid > 0)
            return static_cast<pid_t>(pid);
    }
    return 0;
}

}  // namespace

void listenForRaiseRequests() {
    struct sigaction sa {};
    sa.sa_handler = onRaiseSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGUSR1, &sa, nullptr);
}

void announceRunningGame(const std::string& dataDir, const std::string& windowSystem) {
    const int fd = ::open(lockPath(dataDir).c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return;
    const std::string text = windowSystem.empty() ? "headless\n" : "window " + windowSystem + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd, text.data(), text.size());
    ::close(fd);
}

bool takeRaiseRequest() {
    if (!raiseAsked) return false;
    raiseAsked = 0;
    return true;
}

bool askRunningGameToRaise(const std::string& dataDir) {
    const std::string path = lockPath(dataDir);
    std::ifstream in(path);
    std::string mode, windowSystem;
    if (!(in >> mode >> windowSystem) || mode != "window") return false;
    // An X11 window manager raises a window that asks; a Wayland compositor may refuse unseen.
    if (windowSystem != "x11") return false;
    const pid_t holder = lockHolder(path);
    if (holder <= 0 || holder == ::getpid()) return false;
    return ::kill(holder, SIGUSR1) == 0;
}

}  // namespace app
