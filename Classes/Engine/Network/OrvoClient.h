#pragma once
// One TCP connection to a server. A detached reader thread connects, reads, cuts the byte
// stream into frames and decodes them (inflating compressed ones); the main thread takes one
// received packet per call of its scheduled callback and hands it to the listener. Frames are
// written on the main thread.
//
// Lifetime: the client is reference-counted. The reader thread holds a reference from initThread
// until its loop ends, and gives it back on the main thread, so the thread never sees a freed
// client. The owner holds its own reference and releases it after disconnect(); after
// disconnect() (or once the loss has been reported) the listener hears nothing more.
#include "Engine/Network/FrameCutter.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/sPackage.h"
#include "engine/base/Ref.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CPacket;
class ClientListener;
class CommonSocket;

namespace engine {
class Scheduler;
}

class OrvoClient : public engine::Ref {
public:
    static constexpr float kDispatchInterval = 0.001f;
    static constexpr int kReadChunk = 5000;
    static constexpr int kIdleWaitMs = 5;
    // Frames received and not yet delivered are bounded in count and bytes: when either is
    // reached the reader stops reading, so TCP's own flow control holds the server back. A frame
    // always fits an empty queue, so the largest accepted frame never stalls the stream.
    static constexpr size_t kMaxReceivedFrames = 1024;
    static constexpr size_t kMaxReceivedBytes = 16 * 1024 * 1024;
    // Frames waiting to be written are bounded too: a frame past kMaxSendBytes is refused (logged).
    // A peer that accepts no byte for kSendStallSeconds while frames wait is lost.
    static constexpr size_t kMaxSendBytes = 4 * 1024 * 1024;
    static constexpr double kSendStallSeconds = 20.0;

    static OrvoClient* create(); // autoreleased
    OrvoClient();
    ~OrvoClient() override;

    bool initThread();
    void setListener(ClientListener* listener);
    // Starts connecting; the reader thread resolves the name and connects with a time-out, and
    // the result reaches the listener's onFinishConnect on the main thread. Frames sent before
    // the connection is up are written once it is.
    void connect(const char* host, int port);
    // Frames the packet and queues the frame; the packet stays the caller's.
    void send(CPacket* packet);
    void send(const char* bytes, int count);
    void processSending();
    void disconnect();
    // Connects again to the last host and port on a fresh socket; after a loss (the reader has
    // ended) it starts a new reader, and the listener hears of the result as after connect.
    bool reconnect();
    void createSocket();
    void setAutoReconnect(bool value) { autoReconnect = value; }
    bool isDoConnection() const { return port != 0; }
    bool isConnected() const { return connected; }
    void onConnectionClose();
    void onDisconnected();
    void dispatchResponseCallbacks(float dt);
    void emptyRequestQueue();
    // Frames waiting to be written (or partly written).
    size_t pendingSendCount();
    // Frames received and not yet delivered.
    size_t receivedCount();
    // Tighter bounds for the received frames (tests); 0 keeps a bound as it is.
    void setReceiveLimits(size_t frames, size_t bytes);

    // Used by the next connects of this client (DefaultSocket only).
    void setConnectTimeoutMs(int ms) { connectTimeoutMs = ms; }

    static std::string byte_2_str(const char* bytes, int count);
    // Clients alive in the process (main thread); 0 once every reader thread has let go.
    static int liveCount();
    static OrvoClient* getInstance();
    static void destroyInstance();

protected:
    // The socket the client connects with; tests and other transports override it.
    virtual std::shared_ptr<CommonSocket> makeSocket();

private:
    enum class ReadResult { Open, Closed };
    enum class CutResult { Done, Full, TooLarge };
    CutResult cutFrames(CommonSocket& s);
    bool roomFor(size_t size) const; // receiveLock held
    static void readerMain(OrvoClient* client);
    void readerLoop();
    ReadResult read();
    void connectOnReader();
    void startReader();
    std::shared_ptr<CommonSocket> currentSocket();

    std::shared_ptr<CommonSocket> socket;
    std::atomic<bool> connected{false};
    std::atomic<bool> autoReconnect{false};
    std::atomic<bool> paused{false};
    std::atomic<bool> stopped{false};
    bool threadStarted = false;
    // Whether a reader thread is in its loop; readerLock makes its decision to end and a restart
    // exclusive, so a reconnect never relies on a reader that is already leaving.
    std::mutex readerLock;
    bool readerRunning = false;
    std::mutex sendLock;
    std::mutex receiveLock;
    std::deque<sPackage> sendQueue;
    size_t sendBytes = 0;                              // of sendQueue, under sendLock
    double sendStalledSince = -1;                      // main thread: monotonic time writes last moved, -1 when idle
    std::deque<std::unique_ptr<CPacket>> receiveQueue; // decoded on the reader thread
    size_t receivedBytes = 0;                          // payload bytes of receiveQueue, under receiveLock
    size_t maxReceivedFrames = kMaxReceivedFrames;
    size_t maxReceivedBytes = kMaxReceivedBytes;
    std::condition_variable receiveRoom; // the main thread took a frame
    ClientListener* listener = nullptr;
    FrameCutter pending; // reader thread only
    std::string host;
    int port = 0;
    std::atomic<bool> disconnectPending{false};

    // Connecting happens on the reader thread; socketLock guards socket, host and port as the
    // reader sees them. It is never held together with sendLock or receiveLock.
    std::mutex socketLock;
    std::atomic<bool> connectRequested{false};
    std::atomic<int> connectResult{0}; // 0 none, 1 connected, 2 failed; consumed on the main thread
    int connectTimeoutMs;
    bool finished = false; // main thread: disconnected or loss reported
    engine::Scheduler* scheduler = nullptr;
};
