#pragma once

#include "engine/Behaviour.h"
#include "social/profile/PlayerCard.h"

namespace nelka {

/// What a chat item shows.
struct ClanMessageData {
    PlayerCard sender;
    /// The text, or an emoji's index.
    QString message;
    /// How long ago it was sent.
    QString time;
};

/// A chat item with its sender's face and name. The player's own follow every change of the profile.
/// Each kind of item is made in the state that its `Look` gives, so that a page of history lays itself out once.
class ClanMessage : public Behaviour {
public:
    static QVariantMap Look(const ClanMessageData& data);

protected:
    explicit ClanMessage(const ClanMessageData& data);

    PlayerCard sender;

private:
    static QVariantMap SenderLook(const PlayerCard& sender);
    void FollowProfile();
};

/// A text. Another player's can be reported.
class ClanMessageNormal : public ClanMessage {
public:
    static QVariantMap Look(const ClanMessageData& data);

    explicit ClanMessageNormal(const ClanMessageData& data);
};

class ClanMessageEmoji : public ClanMessage {
public:
    static QVariantMap Look(const ClanMessageData& data);

    explicit ClanMessageEmoji(const ClanMessageData& data) : ClanMessage(data) {}
};

/// Says that a mate has bought the season pass, and offers it. It tells no time.
class ClanMessageSeasonPass : public ClanMessage {
public:
    static QVariantMap Look(const ClanMessageData& data);

    explicit ClanMessageSeasonPass(const ClanMessageData& data);
};

/// Says that someone has come or gone.
class ClanNotice : public Behaviour {
public:
    static QVariantMap Look(const QString& text) { return {{"text", text}}; }

    explicit ClanNotice(const QString&) {}
};

}  // namespace nelka
