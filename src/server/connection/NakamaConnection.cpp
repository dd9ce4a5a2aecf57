/*
 * Runs one connect attempt at a time: a login if there is no session, otherwise a token renewal
 * unless the socket is still open, then the handshake. Every attempt ends in CompleteAttempt or
 * FailAttempt, and both open the gate for the requests that queued meanwhile. HTTP requests pass
 * that gate on their way out, and reports are first held until a frame ends with the device store
 * up to date. When the socket closes, only the connected flag and its announcements change; a new
 * attempt needs another call of StartInitialization.
 */
#include "server/connection/NakamaConnection.h"

#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/overlay/Notification_ConnectionWarning.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString userIdKey = "NAKAMA-USER-ID";

struct ServerNotification {
    int code = 0;
};
NELKA_RECORD(ServerNotification, code)

void AnnounceNotifications(const Json& envelope) {
    const Json& list = Member(Member(envelope, "notifications"), "notifications");
    // Every pushed envelope comes through here, and one without this list is simply of another
    // kind.
    if (list.is_null()) return;
    const auto notifications = FromJson<std::vector<ServerNotification>>(list);
    if (!notifications) return Log::Warning("Unreadable server notifications.");
    for (const ServerNotification& notification : *notifications) {
        EventBroker::CallOnNotificationCodeRecievend(notification.code);
    }
}

}  // namespace

NakamaConnection::NakamaConnection(const NakamaConfigData& configData, BIManager& biManager, Transport& transport,
                                   QString deviceID)
    : hasAddress(!configData.Address().host().isEmpty()),
      biManager(biManager),
      api(transport, configData.key(), std::move(deviceID)),
      socket(transport) {
    socket.closed.Add(*this, [this] { SetConnected(false); });
    socket.pushed.Add(*this, AnnounceNotifications);
    // Heard after the profile's own commit of the frame, which it registered first.
    if (Loop::Exists()) Loop::Current().frameEnded.Add(*this, &NakamaConnection::SendReports);
}

QString NakamaConnection::UserID() {
    return DeviceStore::Load(userIdKey, QString());
}

void NakamaConnection::StartInitialization() {
    if (attemptStartedAt) return;
    Log::Info("Initializing Nakama Manager");
    // This value is also the sign that an attempt is running. It must be set before the exits
    // below, since FailAttempt reads it to work out the duration.
    attemptStartedAt = Time::RealTime();
    if (!hasAddress) return FailAttempt(ConnectCompleteStatus::Client_Error, "The game server has no address.");
    if (!GetSession()) return LogIn();
    if (socket.IsOpen()) return CompleteAttempt();
    // A refused handshake does not say why, so the token is made fresh first.
    api.Renew([this](bool renewed) {
        renewed ? ConnectSocket() : FailAttempt(ConnectCompleteStatus::SocketConnect_Error, "Connection failed.");
    });
}

void NakamaConnection::LogIn() {
    api.LogIn([this](const HttpResponse& response) {
        // Stored before FailAttempt, which opens the gate and fails the waiting requests with this
        // very reason.
        if (!response.Ok()) whyNoLogin = RequestFailure::Of(response);
        if (response.timedOut) return FailAttempt(ConnectCompleteStatus::Auth_TimedOut, "Request timed out.");
        if (!response.Ok()) {
            return FailAttempt(ConnectCompleteStatus::Auth_Error, "An error occurred: " + response.Problem());
        }
        // Kept apart from the session, which a renewal replaces. If the handshake fails now, the
        // next attempt that succeeds still announces the new account.
        isNewAccount = GetSession()->created;
        ConnectSocket();
    });
}

void NakamaConnection::ConnectSocket() {
    socket.Connect(GetSession()->token,
                   {*this, [this] { CompleteAttempt(); },
                    [this] { FailAttempt(ConnectCompleteStatus::SocketConnect_Error, "Connection failed."); }});
}

void NakamaConnection::CompleteAttempt() {
    Log::Info("Connected successfully.");
    DeviceStore::Save(userIdKey, GetSession()->userId);
    // Ends the attempt before any listener runs, so that what listeners send passes the gate at
    // once instead of joining the queue.
    attemptStartedAt.reset();
    if (std::exchange(isNewAccount, false)) {
        Log::Info("new account created");
        accountCreated.Raise();
    }
    // isConnected still holds the state before this attempt. Were SetConnected called first,
    // established would never be raised.
    if (!isConnected) established.Raise();
    OpenGate();
    SetConnected(true);
}

void NakamaConnection::FailAttempt(ConnectCompleteStatus status, const QString& reason) {
    // The exchange ends the attempt, and the duration is cut to whole seconds: 3.7 becomes 3.
    // Requests let through afterwards still succeed if an earlier login left a session, even
    // though the socket is down.
    const int wholeSeconds = int(Time::RealTime() - *std::exchange(attemptStartedAt, std::nullopt));
    biManager.GameAnalyticsDesign("Investigate", "Nakama Connection", EnumName(status), QString::number(wholeSeconds));
    Log::Warning(reason);
    OpenGate();
}

void NakamaConnection::OpenGate() {
    // The list is emptied first, so a reply that comes back to the gate does not change the list
    // being walked.
    for (const Reply<>& reply : std::exchange(waitingAtGate, {})) Log::Shield([&] { PassGate(reply); });
}

void NakamaConnection::CheckInitialization(Reply<> reply) {
    attemptStartedAt ? waitingAtGate.push_back(std::move(reply)) : PassGate(reply);
}

void NakamaConnection::PassGate(const Reply<>& reply) {
    if (GetSession()) {
        warnedOfNoSession = false;
        return reply.Succeed();
    }
    if (!std::exchange(warnedOfNoSession, true)) Log::Warning("Session is not created");
    reply.Fail(whyNoLogin);
}

void NakamaConnection::Call(HttpRequest request, Reply<Json> reply) {
    if (waitingForDisk.empty() || !DeviceStore::HoldsAllChanges()) return Send(std::move(request), std::move(reply));
    // Marked as no report, so SendReports sends it at the end of the frame even if the disk has
    // fallen behind by then.
    waitingForDisk.push_back({std::move(request), std::move(reply), false});
}

void NakamaConnection::Send(HttpRequest request, Reply<Json> reply) {
    const auto answer = [reply,
                         name = request.method + ' ' + request.url.section('?', 0, 0)](const HttpResponse& response) {
        const std::optional<Json> json = response.Ok() ? ParseJson(response.body) : std::nullopt;
        // A successful status is not enough: an empty body or a JSON array fails as unreadable.
        if (json && json->is_object()) return reply.Succeed(*json);
        const RequestFailure why =
            response.Ok() ? RequestFailure::Unread("the answer is no JSON object") : RequestFailure::Of(response);
        // "There is no such thing", as of a tournament between two rounds, is an answer and no trouble.
        const auto log = response.status == 404 ? Log::Info : Log::Warning;
        log(name + " failed: " + why.Describe());
        reply.Fail(why);
    };
    // A refusal at the gate goes straight to the caller and skips the log line above, as PassGate
    // has its own warning.
    CheckInitialization({*this, [this, request, answer] { api.Call(request, answer); }, reply.PassOn()});
}

void NakamaConnection::Report(HttpRequest request, Reply<Json> reply) {
    // Without a loop the constructor has not subscribed SendReports, and nothing would ever empty
    // the queue.
    if (!Loop::Exists()) return Send(std::move(request), std::move(reply));
    waitingForDisk.push_back({std::move(request), std::move(reply), true});
}

void NakamaConnection::SendReports() {
    // Asked once, so the whole queue is judged alike even if a reply saves something meanwhile.
    // With report A, request B and report C queued and the disk behind, B is sent while A and C
    // stay, in that order.
    const bool isSaved = DeviceStore::HoldsAllChanges();
    std::vector<Waiting> held;
    for (Waiting& waiting : std::exchange(waitingForDisk, {})) {
        if (waiting.isReport && !isSaved) {
            held.push_back(std::move(waiting));
        } else {
            Send(std::move(waiting.request), std::move(waiting.reply));
        }
    }
    // What was reported meanwhile goes after what waited longer.
    held.insert(held.end(), std::make_move_iterator(waitingForDisk.begin()),
                std::make_move_iterator(waitingForDisk.end()));
    waitingForDisk = std::move(held);
}

void NakamaConnection::SetConnected(bool connected) {
    if (connected == isConnected) return;
    Log::Shield([connected] {
        if (connected) return EventBroker::CallOnNakamaConnect();
        if (auto* overlays = ClientCoordinator::Instance())
            overlays->ShowNotification<Notification_ConnectionWarning>();
        EventBroker::CallOnNakamaDisconnect();
    });
    // Set after the announcements, so listeners that ask IsConnected during them still get the
    // earlier state.
    isConnected = connected;
}

}  // namespace nelka
