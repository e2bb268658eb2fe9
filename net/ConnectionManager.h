#ifndef NET_CONNECTIONMANAGER_H
#define NET_CONNECTIONMANAGER_H

#include "net/Session.h"
#include "net/SessionAcceptorHandler.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CyclePool;
class GameDecoder;
class PacketReader;
class PacketWriter;
class RequestDecoder;
struct PooledBuffer;

// The connection-state codes handed to the scripts.
enum ConnState {
    CONN_STATE_EXCEPTION = 1,
    CONN_STATE_SESSION_CLOSE = 2,
    CONN_STATE_SESSION_ACCEPT = 3,
    CONN_STATE_CONNECT_NOT_STARTED = 4
};

// The scripts' view of the game connection. Scripts build one packet at a time and send
// it; the network event thread queues received bodies and connection states, and the
// per-frame step hands the scripts at most one packet and one state code per frame. The
// frames are built by a PacketWriter and read by a PacketReader; this class keeps the queues,
// the handlers and the session.
class ConnectionManager : public SessionAcceptorHandler
{
public:
    // Where every script event of the connection goes. The application wires these to the
    // Lua engine's game-event operations; an empty member drops that event, as when no Lua
    // engine is running.
    struct ScriptBridge
    {
        // CCLuaEngine::executeNetPacketHandler(handler, packet id).
        std::function<int(int handler, int packetId)> executeNetPacketHandler;
        // CCLuaEngine::executeConnStateHandler(handler, code).
        std::function<int(int handler, int code)> executeConnStateHandler;
        // CCLuaEngine::executePacketIdHandler(handler).
        std::function<int(int handler)> executePacketIdHandler;
        // CCLuaEngine::removeScriptHandler(handler).
        std::function<void(int handler)> removeScriptHandler;
    };
    static void setScriptBridge(const ScriptBridge& bridge);

    static ConnectionManager* sharedConnectionManager();
    static void purgeConnectionManager();

    // Script-facing, main thread.
    int StartNet();
    void ExitNet() {}
    int ConnectToHost(const char* host, int port, const char* mode);
    void closeSession();
    void PacketPrepare(int packetId);
    void PacketAddNum(int64_t value, int size);
    // A text field of `length` bytes; nothing for a null text, a negative length or one the
    // 16-bit length field cannot carry.
    void PacketAddString(const char* text, int length);
    void SendPacket();
    int64_t UnpackNumber(int size);
    std::string UnpackString();
    // An image field: its format byte and its picture's bytes, which the caller makes a texture
    // of; false when the packet's next field is no sound image.
    bool UnpackImage(int* format, std::vector<unsigned char>* bytes);
    uint32_t getCurFlux();
    // The first IPv4 address in dotted form; the empty text when the lookup fails (the
    // scripts get nil).
    std::string GetHostIP(const char* name);
    void setProxyStr(const char* text);

    void registerScriptExecHandler(int handler);
    void unregisterScriptExecHandler();
    void registerConnStateHandler(int handler);
    void unregisterConnStateHandler();
    void registerScriptPacketIdHandler(int handler);
    void unregisterScriptPacketIdHandler();
    int getScriptExecHandler() const { return m_execHandler; }
    int getConnStateHandler() const { return m_stateHandler; }
    int getScriptPacketIdHandler() const { return m_packetIdHandler; }

    // The per-frame step: one queued frame sent, one received packet handled, one state
    // code delivered.
    void updateConnection();

    // What waits for the coming frames.
    size_t pendingPacketCount();
    // What the waiting packets count against the receive queue's bound (WireSettings).
    uint64_t pendingPacketBytes();
    size_t pendingStateCount();
    size_t queuedSendCount() const { return m_sendQueue.size(); }
    bool isConnected() const;

    // Network event thread.
    void onSessionAccept(const Session& session) override;
    void onConnectError(const char* reason) override;
    void onSessionClose(const Session& session) override;
    void onSessionException(const Session& session) override;
    void onPacket(const Session& session, const unsigned char* data, int length) override;

    ~ConnectionManager() override;

private:
    ConnectionManager();

    Session currentSession() const;
    void queueState(int code, bool lock);
    void sendData(const unsigned char* bytes, int length, bool lock);
    void sendQueuedPacket();
    void processReceivedPacket();
    void processConnState();
    void releaseHandler(int& handler);
    void recycleReceived(PooledBuffer* buffer);
    void endFloodingSession(const Session& session);

    // Guards only the handle; taken after the state mutex when both are needed.
    mutable std::mutex m_sessionMutex;
    Session m_session;

    std::list<PooledBuffer*> m_receiveQueue;
    // Under the receive mutex, with the queue.
    uint64_t m_receiveQueueBytes;
    std::deque<PooledBuffer*> m_sendQueue;
    std::string m_host;
    int m_port;
    // Written on the main thread under the state mutex, read there by onSessionAccept.
    std::string m_mode;
    std::string m_proxy;

    // Made by StartNet; until then packets are neither built nor sent.
    std::unique_ptr<PacketWriter> m_writer;
    // Made for the first received packet; until then nothing can be read.
    std::unique_ptr<PacketReader> m_reader;

    std::deque<int> m_stateQueue;
    std::unique_ptr<GameDecoder> m_gameDecoder;
    std::map<std::string, RequestDecoder*> m_decoders;

    std::unique_ptr<CyclePool> m_receivePool;
    std::unique_ptr<CyclePool> m_sendPool;

    int m_execHandler;
    int m_stateHandler;
    int m_packetIdHandler;

    std::mutex m_receiveMutex;
    std::mutex m_stateMutex;
};

#endif
