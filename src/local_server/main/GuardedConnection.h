#pragma once

#include <QTcpSocket>
#include <QTimer>

namespace nelka::local {

/// An HTTP connection that cannot hold the server up. Qt's server would buffer a request of any size and wait for it
/// for ever; this hangs up on one that is far too large, or that does not arrive.
class GuardedConnection : public QTcpSocket {
public:
    GuardedConnection(qintptr descriptor, QObject* parent);

    /// A whole request has arrived: the limits start again.
    void NoteRequest();
    /// The connection becomes a WebSocket, which has limits of its own.
    void StopGuarding();

    /// Qt's server hangs up on malformed HTTP without a word; this says 400 first.
    void disconnectFromHost() override;

private:
    void CountBytes();

    QTimer patience;
    QMetaObject::Connection counting;
    qint64 requestBytes = 0;
};

}  // namespace nelka::local
