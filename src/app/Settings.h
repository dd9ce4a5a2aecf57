#pragma once

#include "core/startup/Market.h"

#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace nelka {

/// How one run of the game is set up. What is left empty keeps the value of the root configuration.
struct Settings {
    QString profile;  ///< the folder that holds everything of the player
    QUrl server;      ///< empty: the game embeds its own
    QString serverKey;
    QString deviceId;
    std::optional<Market> market;
    std::optional<bool> inIran;  ///< overrides the region test
    QString probeUrl;
    QString contentUrl;
    QString storePage;
    QString supportEmail;
    QString overrides;  ///< a folder whose files stand in for the packed ones
    bool dev = false;   ///< the developer overlay; only the flag turns it on
    QString testHost;   ///< where its test scene signs up

    /// Takes each setting from the flags, else the environment, else the settings file. A bad one throws a Failure
    /// with a line for the user.
    static Settings Read(const QStringList& flags, const QProcessEnvironment& environment);

    /// The text of --help.
    static QString Help();
};

}  // namespace nelka
