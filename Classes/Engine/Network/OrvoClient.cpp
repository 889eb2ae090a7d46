#include "Engine/Network/OrvoClient.h"

#include "Engine/Network/ClientListener.h"
#include "Engine/Network/DefaultSocket.h"
#include "Engine/Network/packet/CPacket.h"
#include "Engine/Network/packet/PacketFactory.h"
#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SystemClock.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {
OrvoClient* s_instance = nullptr; // the client most recently started (main thread)
bool s_instanceOwned = false;     // made by getInstance, which holds a reference to it
int s_live = 0;
} // namespace

OrvoClient* OrvoClient::create() {
    auto* client = new OrvoClient();
    client->autorelease();
    return client;
}

OrvoClient::OrvoClient() : connectTimeoutMs(DefaultSocket::kDefaultConnectTimeoutMs) {
    ++s_live;
    socket = std::make_shared<DefaultSocket>();
    // Kept alive as long as the client: the reader thread hands over through it even when the
    // director has been torn down meanwhile.
    scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->retain();
    scheduler->schedule(schedule_selector(OrvoClient::dispatchResponseCallbacks), this, kDispatchInterval,
                        engine::Scheduler::kRepeatForever, 0.0f, false);
}

OrvoClient::~OrvoClient() {
    --s_live;
    scheduler->unschedule(schedule_selector(OrvoClient::dispatchResponseCallbacks), this);
    stopped = true;
    if (s_instance == this) {
        s_instance = nullptr;
        s_instanceOwned = false;
    }
    std::shared_ptr<CommonSocket> last;
    {
        std::lock_guard<std::mutex> lock(socketLock);
        last.swap(socket);
    }
    if (last) last->closeSocket();
    scheduler->release();
}

std::shared_ptr<CommonSocket> OrvoClient::makeSocket() {
    auto s = std::make_shared<DefaultSocket>();
    s->setConnectTimeoutMs(connectTimeoutMs);
    return s;
}

std::shared_ptr<CommonSocket> OrvoClient::currentSocket() {
    std::lock_guard<std::mutex> lock(socketLock);
    return socket;
}

bool OrvoClient::initThread() {
    if (threadStarted) return true;
    threadStarted = true;
    stopped = false;
    pending.clear();
    s_instance = this;
    startReader();
    return true;
}

void OrvoClient::startReader() {
    std::lock_guard<std::mutex> lock(readerLock);
    stopped = false;
    if (readerRunning) return; // still in its loop: it goes on
    readerRunning = true;
    // The reader's reference; given back on the main thread when its loop ends.
    retain();
    std::thread(readerMain, this).detach();
}

void OrvoClient::setListener(ClientListener* l) { listener = l; }

void OrvoClient::connect(const char* host_, int port_) {
    engine::log("************************* SERVER IP: %s PORT: %i", host_ ? host_ : "", port_);
    std::shared_ptr<CommonSocket> fresh = makeSocket();
    std::shared_ptr<CommonSocket> old;
    {
        std::lock_guard<std::mutex> lock(socketLock);
        host = host_ ? host_ : "";
        port = port_;
        // A socket connects once; a second connect starts from a fresh one.
        old.swap(socket);
        socket = std::move(fresh);
    }
    if (old) old->closeSocket();
    connected = false;
    disconnectPending = false;
    paused = false;
    connectResult = 0;
    sendStalledSince = -1;
    if (!threadStarted) initThread();
    connectRequested = true;
}

void OrvoClient::connectOnReader() {
    std::shared_ptr<CommonSocket> s;
    std::string h;
    int p;
    {
        std::lock_guard<std::mutex> lock(socketLock);
        s = socket;
        h = host;
        p = port;
    }
    pending.clear();
    const bool ok = s && s->connectSocket(h.c_str(), p) == 1;
    if (stopped) return;
    disconnectPending = false;
    connected = ok;
    paused = false;
    connectResult = ok ? 1 : 2;
}

void OrvoClient::send(CPacket* packet) {
    int length = 0;
    char* frame = PacketFactory::packPacket(packet, length);
    if (frame == nullptr) return;
    send(frame, length);
    delete[] frame;
}

void OrvoClient::send(const char* bytes, int count) {
    if (bytes == nullptr || count <= 0) return;
    sPackage package;
    package.bytes.assign(bytes, bytes + count);
    package.size = count;
    {
        std::lock_guard<std::mutex> lock(sendLock);
        if (!sendQueue.empty() && sendBytes + static_cast<size_t>(count) > kMaxSendBytes) {
            // The peer is not taking what it has; it will be found lost if it takes nothing.
            engine::log("send queue full (%zu bytes waiting); frame of %d bytes refused", sendBytes, count);
            return;
        }
        sendBytes += static_cast<size_t>(count);
        sendQueue.push_back(std::move(package));
    }
    processSending();
}

void OrvoClient::processSending() {
    if (!connected) return;
    std::shared_ptr<CommonSocket> s = currentSocket();
    if (!s) return;
    bool lost = false;
    bool moved = false;
    bool waiting = false;
    {
        std::lock_guard<std::mutex> lock(sendLock);
        while (!sendQueue.empty() && connected) {
            sPackage& front = sendQueue.front();
            const int n = s->sendData(front.bytes.data() + front.offset, front.size - front.offset);
            if (n < 0) {
                lost = true;
                break;
            }
            if (n == 0) break; // the socket is full: the rest goes on a later call
            moved = true;
            front.offset += n;
            if (front.offset >= front.size) {
                sendBytes -= static_cast<size_t>(front.size);
                sendQueue.pop_front();
            }
        }
        waiting = !sendQueue.empty();
    }
    // A half-open peer lets the socket fill and then takes nothing more.
    const double now = engine::SystemClock::monotonicSeconds();
    if (!waiting) {
        sendStalledSince = -1;
    } else if (moved || sendStalledSince < 0) {
        sendStalledSince = now;
    } else if (!lost && now - sendStalledSince >= kSendStallSeconds) {
        engine::log("the peer took nothing for %.0f s; connection lost", now - sendStalledSince);
        sendStalledSince = now;
        lost = true;
    }
    if (lost) onConnectionClose();
}

size_t OrvoClient::pendingSendCount() {
    std::lock_guard<std::mutex> lock(sendLock);
    return sendQueue.size();
}

size_t OrvoClient::receivedCount() {
    std::lock_guard<std::mutex> lock(receiveLock);
    return receiveQueue.size();
}

void OrvoClient::setReceiveLimits(size_t frames, size_t bytes) {
    std::lock_guard<std::mutex> lock(receiveLock);
    if (frames > 0) maxReceivedFrames = frames;
    if (bytes > 0) maxReceivedBytes = bytes;
}

void OrvoClient::disconnect() {
    connected = false;
    finished = true;
    { std::lock_guard<std::mutex> lock(sendLock); }
    std::shared_ptr<CommonSocket> s = currentSocket();
    if (s) s->closeSocket();
    stopped = true;
}

bool OrvoClient::reconnect() {
    if (port == 0) return false;
    paused = true;
    connected = false;
    std::shared_ptr<CommonSocket> old = currentSocket();
    if (old) old->closeSocket();
    createSocket();
    connectResult = 0;
    disconnectPending = false;
    // Frames queued for the lost connection may be cut mid-frame and belong to a session the
    // server has forgotten: the new connection starts with the owner's greeting and log-in.
    size_t dropped = 0;
    {
        std::lock_guard<std::mutex> lock(sendLock);
        dropped = sendQueue.size();
        sendQueue.clear();
        sendBytes = 0;
    }
    if (dropped > 0) engine::log("reconnect: %zu frames unsent on the lost connection dropped", dropped);
    finished = false;
    sendStalledSince = -1;
    connectRequested = true;          // the reader connects again and clears paused
    if (threadStarted) startReader(); // after a loss the reader has ended or is ending
    return true;
}

void OrvoClient::createSocket() {
    std::shared_ptr<CommonSocket> fresh = makeSocket();
    std::lock_guard<std::mutex> lock(socketLock);
    socket = std::move(fresh);
}

void OrvoClient::onConnectionClose() {
    if (!autoReconnect && connected) disconnectPending = true;
}

void OrvoClient::onDisconnected() {
    connected = false;
    finished = true;
    { std::lock_guard<std::mutex> lock(sendLock); }
    std::shared_ptr<CommonSocket> s = currentSocket();
    if (s) s->closeSocket(); // wakes the reader if the loss was seen by a write
    if (listener) listener->onDisconnected();
    stopped = true;
}

void OrvoClient::dispatchResponseCallbacks(float) {
    if (finished) return;
    const int result = connectResult.exchange(0);
    if (result != 0) {
        retain(); // the listener may release the client
        if (listener) listener->onFinishConnect(result == 1);
        if (result == 1 && !finished) processSending();
        autorelease();
        return;
    }
    if (connected) processSending(); // the rest of a frame the socket could not take at once
    // Read the loss before looking at the queue: frames that arrived before it are delivered first.
    const bool lost = disconnectPending.load();
    std::unique_ptr<CPacket> packet;
    {
        std::lock_guard<std::mutex> lock(receiveLock);
        if (!receiveQueue.empty()) {
            packet = std::move(receiveQueue.front());
            receiveQueue.pop_front();
            receivedBytes -= static_cast<size_t>(packet->getCapacity());
        }
    }
    if (packet) {
        receiveRoom.notify_one();
        retain();
        if (listener) listener->onReceived(packet.get());
        packet.reset();
        autorelease();
        return;
    }
    if (lost && disconnectPending.exchange(false)) {
        retain();
        onDisconnected();
        autorelease();
    }
}

void OrvoClient::emptyRequestQueue() { std::lock_guard<std::mutex> lock(sendLock); }

std::string OrvoClient::byte_2_str(const char* bytes, int count) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    if (bytes == nullptr || count <= 0) return text;
    text.reserve(static_cast<size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text += digits[b >> 4];
        text += digits[b & 0xF];
        text += ' ';
    }
    return text;
}

int OrvoClient::liveCount() { return s_live; }

OrvoClient* OrvoClient::getInstance() {
    if (s_instance == nullptr) {
        auto* client = new OrvoClient();
        client->initThread();
        s_instance = client;
        s_instanceOwned = true;
        engine::InstanceRegistry::add("OrvoClient", &OrvoClient::destroyInstance);
    }
    return s_instance;
}

void OrvoClient::destroyInstance() {
    OrvoClient* client = s_instance;
    if (client == nullptr) return;
    const bool owned = s_instanceOwned;
    s_instance = nullptr;
    s_instanceOwned = false;
    client->disconnect();
    if (owned) client->release();
}

// ---- reader thread ---------------------------------------------------------------------------

void OrvoClient::readerMain(OrvoClient* client) { client->readerLoop(); }

void OrvoClient::readerLoop() {
    const auto idle = std::chrono::milliseconds(kIdleWaitMs);
    for (;;) {
        if (stopped) {
            std::lock_guard<std::mutex> lock(readerLock);
            if (stopped) {
                readerRunning = false;
                break;
            }
            continue; // restarted by a reconnect before this reader left
        }
        if (connectRequested.exchange(false)) {
            connectOnReader();
            continue;
        }
        if (paused || !connected) {
            std::this_thread::sleep_for(idle);
            continue;
        }
        if (read() == ReadResult::Closed) {
            if (!paused && !stopped) onConnectionClose();
            std::this_thread::sleep_for(idle);
        }
    }
    { std::lock_guard<std::mutex> lock(sendLock); }
    // Hand the reader's reference back on the main thread; nothing here touches the client after.
    scheduler->performFunctionInMainThread([this] { release(); });
}

bool OrvoClient::roomFor(size_t size) const {
    if (receiveQueue.empty()) return true;
    return receiveQueue.size() < maxReceivedFrames && receivedBytes + size <= maxReceivedBytes;
}

OrvoClient::CutResult OrvoClient::cutFrames(CommonSocket& s) {
    for (;;) {
        const char* frame = nullptr;
        int size = 0;
        const FrameCutter::Status status = pending.front(frame, size);
        if (status == FrameCutter::Status::TooLarge) {
            // The length cannot be trusted, so the stream cannot be re-synchronised.
            engine::log("frame length above %lld bytes; closing the connection", PacketFactory::kMaxFrameBytes);
            pending.clear();
            s.closeSocket();
            return CutResult::TooLarge;
        }
        if (status == FrameCutter::Status::NeedMore) return CutResult::Done;
        {
            std::lock_guard<std::mutex> lock(receiveLock);
            // The frame waits in pending, whole and in order.
            if (!roomFor(static_cast<size_t>(size))) return CutResult::Full;
        }
        // Decoded here, inflation included, so that a large compressed frame never stalls the
        // main thread; a malformed frame is logged and dropped without touching the ones behind.
        std::unique_ptr<CPacket> packet(PacketFactory::analyzeData(frame, size));
        pending.consume(size);
        if (!packet) continue;
        std::lock_guard<std::mutex> lock(receiveLock);
        receivedBytes += static_cast<size_t>(packet->getCapacity());
        receiveQueue.push_back(std::move(packet));
    }
}

OrvoClient::ReadResult OrvoClient::read() {
    if (!connected) return ReadResult::Open;
    std::shared_ptr<CommonSocket> s = currentSocket();
    if (!s) return ReadResult::Closed;
    // Whole frames held back by a full queue go first; until they are queued nothing more is
    // read, and the socket's buffers fill up towards the server.
    const CutResult held = cutFrames(*s);
    if (held == CutResult::TooLarge) return ReadResult::Closed;
    if (held == CutResult::Full) {
        std::unique_lock<std::mutex> lock(receiveLock);
        receiveRoom.wait_for(lock, std::chrono::milliseconds(kIdleWaitMs));
        return ReadResult::Open;
    }
    std::vector<char> chunk(kReadChunk);
    const int n = s->readData(chunk, kReadChunk);
    if (n <= 0) return ReadResult::Closed;
    if (paused || stopped) return ReadResult::Open; // bytes of a connection being replaced
    pending.append(chunk.data(), n);
    if (cutFrames(*s) == CutResult::TooLarge) return ReadResult::Closed;
    return ReadResult::Open;
}
