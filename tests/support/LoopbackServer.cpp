/*
 * Runs a Python server script as a child process and talks to it over two pipes: control lines go
 * to its standard input, while a reader thread gathers its standard output line by line. The
 * constructor writes the scenario to a temporary file, spawns the script and waits for its PORT
 * line; port_ stays 0 if one of these steps fails. The reader and the callers share lines_ under
 * mutex_, and changed_ wakes the waits. Commands carry a tag that comes back in an ACK line, which
 * run() and sync() wait for.
 */
#include "LoopbackServer.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

namespace {
bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
} // namespace

LoopbackServer::LoopbackServer(const std::string& script, const std::string& scenario, double idleTimeoutSeconds) {
    char path[] = "/tmp/brakmoor-scenario-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return;
    scenarioPath_ = path;
    ::write(fd, scenario.data(), scenario.size());
    ::close(fd);

    int in[2], out[2];
    // Close-on-exec keeps the parent's ends out of the server: holding a copy of in[1], it would
    // never see its own input end. The dup2 copies on 0 and 1 stay open.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string scriptPath = std::string(BRAKMOOR_SOURCE_DIR) + "/host/servers/" + script;
    const std::string idle = std::to_string(idleTimeoutSeconds);
    std::vector<std::string> args = {BRAKMOOR_PYTHON,  "-u", scriptPath, "--scenario", scenarioPath_,
                                     "--idle-timeout", idle};
    // The pointers lead into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = ::posix_spawn(&pid_, BRAKMOOR_PYTHON, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // The parent's copy of out[1] is closed by now, so the reader can meet end of file once the
    // server exits.
    toServer_ = in[1];
    fromServer_ = out[0];
    if (rc != 0) {
        pid_ = -1;
        return;
    }
    reader_ = std::thread(&LoopbackServer::readOutput, this);
    if (waitForLines("PORT ", 1, 20)) {
        // "PORT 8123" gives 8123; text that is no number gives 0, which started() reports as
        // false.
        for (const auto& l : lines())
            if (startsWith(l, "PORT ")) port_ = std::atoi(l.c_str() + 5);
    }
}

LoopbackServer::~LoopbackServer() {
    stop();
    if (!scenarioPath_.empty()) ::unlink(scenarioPath_.c_str());
}

// May be called twice, as the destructor does after an explicit stop: each step resets what it
// released.
void LoopbackServer::stop() {
    if (toServer_ >= 0) {
        ::close(toServer_);
        toServer_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        bool ended = false;
        // 200 polls of 10 ms give the server about two seconds to end by itself before it is
        // killed.
        for (int i = 0; i < 200 && !ended; ++i) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                ended = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    // Join before closing fromServer_, since the reader still uses that descriptor.
    if (reader_.joinable()) reader_.join();
    if (fromServer_ >= 0) {
        ::close(fromServer_);
        fromServer_ = -1;
    }
}

// A read can end in the middle of a line: "POR" and then "T 81\nAC" store "PORT 81" and keep "AC"
// for the next read. Text without a final newline never reaches lines_.
void LoopbackServer::readOutput() {
    std::string partial;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fromServer_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        partial.append(buf, static_cast<size_t>(n));
        size_t eol;
        while ((eol = partial.find('\n')) != std::string::npos) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(partial.substr(0, eol));
            partial.erase(0, eol + 1);
            changed_.notify_all();
        }
    }
}

void LoopbackServer::control(const std::string& jsonLine) const {
    if (toServer_ < 0) return;
    const std::string line = jsonLine + "\n";
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(toServer_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// The shared counter makes each tag new, so an older "ACK t1" cannot satisfy a wait for "ACK t12".
bool LoopbackServer::run(const std::string& to, const std::string& actionsJson, double timeoutSeconds) {
    const std::string tag = "t" + std::to_string(++tagCounter_);
    const std::string target = to == "all" ? "\"all\"" : to;
    control("{\"to\": " + target + ", \"actions\": " + actionsJson + ", \"tag\": \"" + tag + "\"}");
    return waitForLines("ACK " + tag, 1, timeoutSeconds);
}

std::vector<std::string> LoopbackServer::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

void LoopbackServer::sync() const {
    if (toServer_ < 0 || pid_ < 0) return;
    const std::string tag = "s" + std::to_string(++tagCounter_);
    control("{\"actions\": [], \"tag\": \"" + tag + "\"}");
    waitForLines("ACK " + tag, 1, 5);
}

int LoopbackServer::countLines(const std::string& prefix) const {
    // Must come before the lock: sync() ends in waitForLines(), which takes the same non-recursive
    // mutex.
    sync();
    std::lock_guard<std::mutex> lock(mutex_);
    int n = 0;
    for (const auto& l : lines_)
        if (startsWith(l, prefix)) ++n;
    return n;
}

// Counts from the first line ever kept, so lines that are already there satisfy it at once. The
// wait releases mutex_, which lets the reader append.
bool LoopbackServer::waitForLines(const std::string& prefix, int count, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
        int n = 0;
        for (const auto& l : lines_)
            if (startsWith(l, prefix)) ++n;
        return n >= count;
    });
}

} // namespace testing_support
