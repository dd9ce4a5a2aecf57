#pragma once

#include "local_server/Messages.h"
#include "local_server/Steering.h"

#include <memory>
#include <optional>

namespace nelka::local {

struct Options {
    QString dataFolder;                ///< holds the database; empty keeps everything in memory
    QString serverKey = "quietlamps";  ///< what a login must present
    std::function<QDateTime()> clock;  ///< the server's time; the system's when unset
    std::chrono::seconds tokenLife{60};
    std::chrono::seconds refreshTokenLife{3600};
    /// Whether the database copies its write-ahead log into itself as the log grows, which syncs the disk in the
    /// middle of a request; false when another connection does so apart (see DatabaseFile).
    bool checkpoints = true;
};

/// The stand-in for the game server. It has no socket and no timer of its own: the game calls it in process, and
/// `nelka-server` puts it behind a port. Creating one is free; the database is opened by the first request.
class LocalServer {
public:
    static constexpr qsizetype MaxBodyBytes = 256 * 1024;
    static constexpr qsizetype MaxFrameBytes = 4096;

    explicit LocalServer(Options options);
    ~LocalServer();

    /// Opens the database and reads the seed now, and throws when that fails.
    void Open();

    /// Answers one HTTP request: the API under /v2/, and files (/probe, /art/..., /content/...).
    Response Handle(const Request& request);

    /// Opens the realtime socket of a token's user; nothing when the token is refused or the server is down.
    std::optional<SocketId> OpenSocket(const QByteArray& token, SocketPeer peer);
    /// Takes one text frame. Its reply goes to the peer; a malformed or oversized frame closes the socket.
    void Send(SocketId socket, const QByteArray& frame);
    /// Answers a text frame with an error and carries nothing of it out, as for a client that sends too fast. A
    /// malformed or oversized frame closes the socket, as in Send().
    void Refuse(SocketId socket, const QByteArray& frame, const QString& reason);
    /// The user id of an open socket's player; empty once it is closed.
    QString AccountOf(SocketId socket) const;
    /// The client has hung up; its peer is not called again. Harmless on a socket that is already closed.
    void CloseSocket(SocketId socket);

    /// Does what has come due by the clock, such as a sample clan mate's answer. Cheap enough for every frame.
    void Update();

    /// Going down closes every socket (code 1006); while down, every request gets status 0.
    void SetDown(bool down);
    bool IsDown() const;
    Steering& Steer();

    /// Writes a storage object as an operator would: a public one, which from then on overrides the seed's, or with
    /// a user id that user's private one. False when `json` is no JSON object.
    bool PutObject(const QString& collection, const QString& key, const QByteArray& json, const QString& userId = {});
    /// A player's score in the current period of a board, such as "global_leaderboard", as an operator reads it: 0 for
    /// none or an unknown board.
    std::int64_t ScoreOf(const QString& boardId, const QString& userId);
    /// Gives a player a rank's reward of a board, as the end of its period does. False for an unknown board.
    bool Reward(const QString& boardId, const QString& userId, int rank);
    /// The bodies of the chat messages that a player has posted and that are kept, in every clan, oldest first.
    std::vector<std::string> MessagesOf(const QString& userId);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace nelka::local
