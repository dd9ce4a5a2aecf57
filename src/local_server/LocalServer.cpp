/*
 * Answers HTTP requests and realtime frames in process, on one database that is opened on first
 * need. Requests, and frames that are to be answered, are first recorded in the steering log,
 * which also decides whether they fail. Their work then runs in Transact(), which ties a database
 * transaction to the queue of outgoing socket messages, so that a refusal takes back both. Code
 * that queues messages outside a transaction has to flush them itself. Work that falls due by the
 * clock gets a transaction of its own before an API call is answered, so its failure does not fail
 * the call.
 */
#include "local_server/LocalServer.h"

#include "engine/Log.h"
#include "local_server/Backend.h"
#include "local_server/api/ApiCall.h"
#include "local_server/api/Refusal.h"
#include "local_server/api/Wire.h"
#include "local_server/chat/SocketFrame.h"
#include "local_server/files/Files.h"
#include "local_server/samples/SampleWorld.h"

#include <algorithm>

namespace nelka::local {
namespace {

constexpr int ConnectionLost = 1006;
constexpr int FrameTooBig = 1009;

const Refusal SteeredFailure(ErrorCode::Internal, "This request is set to fail.");

}  // namespace

struct LocalServer::Parts {
    QDateTime Now() const { return options.clock ? options.clock() : QDateTime::currentDateTimeUtc(); }

    /// Logs a request, and says whether it is to fail.
    bool RecordFails(Call call) {
        // Callers leave the time empty, and it is stamped here, so the log follows the clock of
        // the options. Recording comes before the check, so a request that is set to fail is
        // logged too.
        call.time = Now();
        steering.Record(call);
        return steering.Fails(call.id);
    }

    /// Runs `work` all or nothing: either it is stored and its messages go out, or the reason comes back.
    template <class Work>
    std::optional<Refusal> Transact(Work work) {
        try {
            // Opening inside the try turns a database that cannot be opened into a refusal, and
            // the next call tries again.
            Open();
            // Set once for each transaction, so that all its work stores and compares the same
            // moment.
            backend->context.now = Now().toMSecsSinceEpoch();
            backend->context.db.Transaction([&] { work(*backend); });
            // Messages leave only once the transaction has ended well; sent earlier, they could
            // tell a peer of changes that are then rolled back.
            sockets.Flush();
            return std::nullopt;
        } catch (const Refusal& refusal) {
            sockets.DropUnsent();
            return refusal;
        } catch (const std::exception& fault) {
            sockets.DropUnsent();
            // The details go to the log only, and the client gets a general text.
            Log::Error(QString("Local server: ") + fault.what());
            return Refusal(ErrorCode::Internal, "Internal server error.");
        }
    }

    void Open() {
        if (!backend) {
            // Becomes the member only after the sample world is in place. If that throws,
            // `backend` stays null and the next call starts afresh instead of using a half-filled
            // database.
            auto opened = std::make_unique<Backend>(options, sockets);
            // The context's time starts at 0, so it is set before anything in the seed can be
            // stamped with it.
            opened->context.now = Now().toMSecsSinceEpoch();
            opened->context.db.Transaction([&] { InstallSampleWorld(*opened); });
            backend = std::move(opened);
        }
    }

    /// Periods end on a whole second, so once a second is often enough.
    void CatchUp() {
        const qint64 second = Now().toSecsSinceEpoch();
        // Stores the new second and compares the old one with it. Calls at 5.2 s and 5.9 s do the
        // work once, and one at 6.0 s does it again; the unset value differs from every second, so
        // the first call does it too. The second is marked before the work, so a failed pass is
        // not repeated within it. The refusal is dropped, as nobody is waiting for a reply.
        if (std::exchange(caughtUpAt, second) != second) {
            Transact([](Backend& opened) {
                opened.rankings.PayEndedPeriods();
                opened.sampleMates.DoWhatIsDue();
            });
        }
    }

    Response Answer(const ApiCall& call) {
        // A file takes neither the catch-up nor a transaction, so this path does not open the
        // database.
        if (call.IsForFile()) {
            return ServeFile(call.Path());
        }
        CatchUp();
        Response response;
        const auto refusal = Transact([&](Backend& opened) { response = call.Answer(opened); });
        // `response` may already be filled when the transaction fails at its end, so a refusal
        // takes precedence over it.
        return refusal ? call.ErrorReply(*refusal) : response;
    }

    void Answer(SocketId socket, const SocketFrame& frame) {
        const bool fails = RecordFails({{}, QString::fromStdString(frame.key), ToBytes(frame.message)});
        // A steered failure skips the work but is still answered below, like any other refusal.
        // That reply is queued outside a transaction, and Receive() flushes it.
        const auto refusal = fails ? SteeredFailure : Transact([&](Backend& opened) { frame.Answer(opened, socket); });
        if (refusal) {
            sockets.Send(socket, frame.ErrorReply(*refusal));
        }
    }

    /// Hands a well-formed frame of an open socket to `use`, and closes the socket on any other.
    template <class Use>
    void Receive(SocketId socket, const QByteArray& frame, Use use) {
        if (!sockets.Find(socket)) {
            return;
        }
        // A frame of exactly 4096 bytes still passes, and one of 4097 closes the socket before it
        // is parsed.
        if (frame.size() > MaxFrameBytes) {
            sockets.Disconnect(socket, FrameTooBig, {});
        } else if (const std::optional<SocketFrame> parsed = SocketFrame::Parse(frame)) {
            use(*parsed);
        } else {
            sockets.Disconnect(socket, Sockets::NormalClose, "received malformed payload");
        }
        sockets.Flush();
    }

    Options options;
    Steering steering;
    Sockets sockets;
    // Declared after the options and sockets it is built with, and so destroyed before them.
    std::unique_ptr<Backend> backend;
    std::optional<qint64> caughtUpAt;
    bool down = false;
};

LocalServer::LocalServer(Options options) : parts(std::make_unique<Parts>()) {
    parts->options = std::move(options);
}

LocalServer::~LocalServer() = default;

void LocalServer::Open() {
    parts->Open();
}

Response LocalServer::Handle(const Request& request) {
    const ApiCall call(request);
    bool fails = false;
    std::chrono::milliseconds delay{0};
    const std::vector<Call> entries = call.Describe();
    for (const Call& entry : entries) {
        // One request may give several entries, and `|=` has each of them recorded even after one
        // has failed. The longest delay counts, not the sum: 200 ms and 500 ms give 500 ms.
        fails |= parts->RecordFails(entry);
        delay = std::max(delay, parts->steering.DelayOf(entry.id));
    }
    // Comes after the recording, so the log also shows what was requested while the server was
    // down.
    if (parts->down) {
        return {};
    }
    Response response = fails ? call.ErrorReply(SteeredFailure) : parts->Answer(call);
    response.delay = delay;
    // Each entry's edit works on the result of the one before. Steered failures pass through here
    // as well, and only the body can change, not the status.
    for (const Call& entry : entries) response.body = parts->steering.Tampered(entry.id, response.body);
    return response;
}

std::optional<SocketId> LocalServer::OpenSocket(const QByteArray& token, SocketPeer peer) {
    Account player;
    // The payload stays empty because the token is a credential. Transact() returns a reason when
    // it fails, so a true condition means that no socket is opened.
    if (parts->RecordFails({{}, "socket", {}}) || parts->down ||
        parts->Transact([&](Backend& backend) { player = Authenticate(backend, token); })) {
        return std::nullopt;
    }
    // The capture copies the peer's function before the assignment replaces it, so the wrapper
    // does not call itself. The edit is looked up at each frame, so tampering set later also
    // reaches sockets that are already open.
    peer.received = [this, received = peer.received](const QByteArray& frame) {
        if (received) received(parts->steering.Tampered("frame", frame));
    };
    const SocketId socket = parts->sockets.Open(player.id, player.username, std::move(peer));
    parts->sockets.Flush();
    return socket;
}

void LocalServer::Send(SocketId socket, const QByteArray& frame) {
    parts->Receive(socket, frame, [&](const SocketFrame& parsed) { parts->Answer(socket, parsed); });
}

void LocalServer::Refuse(SocketId socket, const QByteArray& frame, const QString& reason) {
    // The frame is parsed only to address the error reply; it is neither recorded nor carried out.
    parts->Receive(socket, frame, [&](const SocketFrame& parsed) {
        parts->sockets.Send(socket, parsed.ErrorReply(Refusal(ErrorCode::BadInput, reason.toStdString())));
    });
}

QString LocalServer::AccountOf(SocketId socket) const {
    const Sockets::Session* session = parts->sockets.Find(socket);
    return session ? session->userId : QString();
}

void LocalServer::CloseSocket(SocketId socket) {
    parts->sockets.Remove(socket);
    parts->sockets.Flush();
}

void LocalServer::Update() {
    // Without a backend no request has needed the database yet, and the clock alone must not open
    // it.
    if (parts->backend && !parts->down) {
        parts->CatchUp();
    }
}

void LocalServer::SetDown(bool down) {
    parts->down = down;
    if (down) {
        parts->sockets.DisconnectAll(ConnectionLost);
        parts->sockets.Flush();
    }
}

bool LocalServer::IsDown() const {
    return parts->down;
}

Steering& LocalServer::Steer() {
    return parts->steering;
}

bool LocalServer::PutObject(const QString& collection, const QString& key, const QByteArray& json,
                            const QString& userId) {
    const bool isPublic = userId.isEmpty();
    const StoredObject object{{isPublic ? SystemUserId : userId, collection, key},
                              json.toStdString(),
                              isPublic ? Readers::Everyone : Readers::Owner,
                              !isPublic};
    // The JSON is checked first, so text that is no object stores nothing. No reason from
    // Transact() means success, hence the negation.
    return ParseUntrusted(object.value).is_object() &&
           !parts->Transact([&](Backend& backend) { backend.storage.Put(object); });
}

std::int64_t LocalServer::ScoreOf(const QString& boardId, const QString& userId) {
    const std::optional<Board> board = FindBoard(boardId);
    if (!board) return 0;
    parts->Open();
    Rankings& rankings = parts->backend->rankings;
    // This read runs outside Transact(), where `context.now` still holds the moment of the latest
    // transaction, so the present time is passed on explicitly.
    const Millis now = parts->Now().toMSecsSinceEpoch();
    for (const Standing& standing : rankings.Standings(*board, rankings.PeriodAt(*board, now))) {
        if (standing.owner == userId) return standing.score;
    }
    return 0;
}

bool LocalServer::Reward(const QString& boardId, const QString& userId, int rank) {
    const std::optional<Board> board = FindBoard(boardId);
    return board && !parts->Transact([&](Backend& backend) { backend.rankings.Reward(*board, userId, rank); });
}

std::vector<std::string> LocalServer::MessagesOf(const QString& userId) {
    parts->Open();
    std::vector<std::string> bodies;
    const char* const sql = "SELECT content FROM messages WHERE sender = ? AND code = ? ORDER BY position";
    for (auto row = parts->backend->context.db.Query(sql, userId, std::int64_t(MessageCode::Chat)); row.Step();)
        bodies.push_back(row.Bytes(0));
    return bodies;
}

}  // namespace nelka::local
