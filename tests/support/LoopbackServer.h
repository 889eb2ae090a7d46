#pragma once
// Starts one of the loopback development servers (host/servers/*.py) on an ephemeral port for
// the lifetime of the object, steers it through its control lines and collects what it prints.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    // script: a file name under host/servers; scenario: the JSON text of the scenario file.
    LoopbackServer(const std::string& script, const std::string& scenario, double idleTimeoutSeconds = 30);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool started() const { return port_ > 0; }
    int port() const { return port_; }

    // Sends one control line (a JSON object) to the server.
    void control(const std::string& jsonLine) const;
    // Runs actions on connection `to` ("all" or a number) and waits until the server has done them.
    bool run(const std::string& to, const std::string& actionsJson, double timeoutSeconds = 10);

    std::vector<std::string> lines() const;
    // Counts after a sync(), so a line the server printed before answering the client is in.
    int countLines(const std::string& prefix) const;
    // Returns once every line the server printed so far has been read: the server answers a
    // tagged no-op control line after them.
    void sync() const;
    // Waits until at least `count` lines start with prefix.
    bool waitForLines(const std::string& prefix, int count, double timeoutSeconds = 10) const;

    // Stops the server (closes its control input, then waits for it to end).
    void stop();

private:
    void readOutput();

    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    int port_ = 0;
    mutable std::atomic<int> tagCounter_{0};
    std::string scenarioPath_;
    std::thread reader_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
};

} // namespace testing_support
