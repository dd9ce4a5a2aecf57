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
class ClanMessage : public Behaviour {
protected:
    explicit ClanMessage(const ClanMessageData& data);

    PlayerCard sender;

private:
    void ShowSender();
    void FollowProfile();
};

/// A text. Another player's can be reported.
class ClanMessageNormal : public ClanMessage {
public:
    explicit ClanMessageNormal(const ClanMessageData& data);
};

class ClanMessageEmoji : public ClanMessage {
public:
    explicit ClanMessageEmoji(const ClanMessageData& data);
};

/// Says that a mate has bought the season pass, and offers it.
class ClanMessageSeasonPass : public ClanMessage {
public:
    explicit ClanMessageSeasonPass(const ClanMessageData& data);
};

/// Says that someone has come or gone.
class ClanNotice : public Behaviour {
public:
    explicit ClanNotice(const QString& text) { Self<RtlLabel>().SetText(text); }
};

}  // namespace nelka
