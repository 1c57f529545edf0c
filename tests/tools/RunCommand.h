#pragma once
// Runs a shell command for the tool tests: its exit status (-1 when it did not exit), with its
// output and error output collected in `out`.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tooltest {

inline int runCommand(const std::string& command, std::string& out) {
    const std::string cmd = command + " 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int st = ::pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace tooltest
