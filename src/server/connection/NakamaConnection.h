#pragma once

#include "server/NakamaConfigData.h"
#include "server/protocol/ApiClient.h"
#include "server/protocol/RealtimeSocket.h"

namespace nelka {

class BIManager;

/// How a connect attempt ended, as analytics name it.
enum class ConnectCompleteStatus {
    OK = 1,
    Client_Error,
    Auth_TimedOut,
    Auth_Error,
    Session_Error,
    SocketGeneration_Error,
    SocketConnect_Error,
};
NELKA_ENUM(ConnectCompleteStatus, OK, Client_Error, Auth_TimedOut, Auth_Error, Session_Error, SocketGeneration_Error,
           SocketConnect_Error)

/// The game's line to its server: the attempts to log in and connect, the flag that says whether the line is up, and
/// the gate at which requests wait for an attempt to end. It never reconnects by itself.
class NakamaConnection : public Owner {
public:
    NakamaConnection(const NakamaConfigData& configData, BIManager& biManager, Transport& transport, QString deviceID);

    /// Starts an attempt unless one is running.
    void StartInitialization();
    /// The gate: succeeds when there is a login, as soon as no attempt is running.
    void CheckInitialization(Reply<> reply);
    /// Sends a request through the gate, and answers with the JSON that comes back.
    void Call(HttpRequest request, Reply<Json> reply);
    /// The same for a request that tells the server what the player has done or claims something for them. It goes
    /// only once the device holds what led to it: after this frame's commit, or after the first later one that
    /// succeeds. A kill before then leaves neither the device nor the server with it, never one of them alone.
    void Report(HttpRequest request, Reply<Json> reply);

    bool IsConnected() const { return isConnected; }
    const std::optional<Session>& GetSession() const { return api.GetSession(); }
    RealtimeSocket& GetSocket() { return socket; }
    /// The player's id as of the last connect, in this run or an earlier one.
    static QString UserID();

    /// An attempt has succeeded. Whatever listeners send goes out ahead of the requests that waited at the gate.
    Event<> established;
    /// Raised at most once, when the first connect is that of an account made in this run.
    Event<> accountCreated;

private:
    void LogIn();
    void ConnectSocket();
    void CompleteAttempt();
    void FailAttempt(ConnectCompleteStatus status, const QString& reason);
    void OpenGate();
    void PassGate(const Reply<>& reply);
    void SetConnected(bool connected);
    void Send(HttpRequest request, Reply<Json> reply);
    void SendReports();

    const bool hasAddress;
    BIManager& biManager;
    ApiClient api;
    RealtimeSocket socket;
    std::optional<double> attemptStartedAt;
    std::vector<Reply<>> waitingAtGate;
    struct Waiting {
        HttpRequest request;
        Reply<Json> reply;
        bool isReport;
    };
    /// The reports that wait for the disk. Other requests made in the same frame wait behind them, so that a read
    /// sees a write made before it; while the disk lacks changes, those go without them.
    std::vector<Waiting> waitingForDisk;
    bool isConnected = false;
    bool isNewAccount = false;
    /// What requests fail with while there is no login: why the last login failed, if one has.
    RequestFailure whyNoLogin{FailureKind::Offline, 0, 0, "there is no login"};
    // Services retry while the server is away; one warning tells as much as a hundred.
    bool warnedOfNoSession = false;
};

}  // namespace nelka
