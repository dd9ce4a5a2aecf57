#pragma once

#include <QUrl>

#include "engine/Record.h"

namespace nelka {

/// Where the game server is, and the key that a login presents: one set for development and one for the real server.
struct NakamaConfigData {
    enum class type { local, server };

    type hostType = type::local;
    QString _localScheme = "http";
    QString _localHost = "localhost";
    int _localPort = 7350;
    QString _localKey = "quietlamps";
    QString _scheme;
    QString _host;
    int _port = 0;
    QString _key;

    bool IsLocal() const { return hostType == type::local; }
    QString scheme() const { return IsLocal() ? _localScheme : _scheme; }
    QString host() const { return IsLocal() ? _localHost : _host; }
    int port() const { return IsLocal() ? _localPort : _port; }
    QString key() const { return IsLocal() ? _localKey : _key; }

    QUrl Address() const {
        QUrl address;
        address.setScheme(scheme());
        address.setHost(host());
        if (port() > 0) address.setPort(port());
        return address;
    }
};
NELKA_ENUM(NakamaConfigData::type, local, server)
NELKA_RECORD(NakamaConfigData, hostType, _localScheme, _localHost, _localPort, _localKey, _scheme, _host, _port, _key)

}  // namespace nelka
