/*
 * Fills a new database with sample players, clans and chats read from content files.
 * InstallSampleWorld first claims a marker in the settings table, then creates the players, and
 * then deals them out to the clans in the order of the list. Ids are derived from names, so clans
 * and scripts can refer to a sample without looking it up. The chat is written through the
 * ordinary chat and lives code while the server's clock is turned back for a moment.
 */
#include "local_server/samples/SampleWorld.h"

#include "engine/Assets.h"
#include "local_server/Backend.h"

#include <QScopedValueRollback>
#include <QUuid>

namespace nelka::local {
namespace {

constexpr Millis BetweenChatLines = 37 * 60 * Second;
constexpr size_t CoLeadersPerClan = 2;

struct SamplePlayer {
    QString name;
    int level = 1;
    int avatar = 0;
    int frame = 0;
    // An empty code means that the player gets no row in referral_codes.
    QString referralCode;
};
NELKA_RECORD(SamplePlayer, name, level, avatar, frame, referralCode)

/// A text, or else an emoji, or else a request for lives.
struct ChatLine {
    size_t from = 0;  ///< the member's place in the clan, the leader being 0
    QString text;
    // Below 0 means no emoji, since 0 is a valid one.
    int emoji = -1;
};
NELKA_RECORD(ChatLine, from, text, emoji)

/// The clans take their members from the list of players, one after the other.
struct SampleClan {
    QString name;
    QString description;
    QString city;
    int icon = 0;
    bool open = true;
    int requiredLevel = 0;
    // Has to be at least 1, because AddClan takes the first member as the leader.
    size_t members = 1;
    int capacity = 50;
    std::vector<ChatLine> chat;
};
NELKA_RECORD(SampleClan, name, description, city, icon, open, requiredLevel, members, capacity, chat)

/// The same on every server, so that a script can name a sample.
QString SampleId(const QString& name) {
    // A version 5 UUID is a hash of the name, so two samples with the same name would get the same
    // id, and a renamed one gets a new id.
    return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}

/// A believable career for that level.
Json Profile(const SamplePlayer& player) {
    // All figures are whole-number shares of the level. Level 100 gives 70 first-try wins, 3
    // decorated rooms, 33 objects and 16 daily puzzles.
    const int level = player.level;
    const Json hearts = {{"helps_made", level / 3}, {"helps_received", level / 4}, {"group_helps_made", level / 7}};
    Json profile;
    profile["profile_name"] = player.name;
    profile["avatarIndex"] = player.avatar;
    profile["avatarFrame"] = player.frame;
    profile["level_number"] = level;
    profile["first_try_win"] = level * 7 / 10;
    profile["decorated_rooms"] = level / 28;
    profile["decorated_objects"] = level / 3;
    profile["daily_puzzle_level_done"] = level / 6;
    profile["koi_fish_first_wins"] = level / 45;
    profile["challangeDone"] = level / 35;
    // The hearts are stored as JSON text inside the profile, not as a nested object.
    profile[HeartData::MetadataKey] = hearts.dump();
    return profile;
}

void AddPlayer(Backend& backend, const SamplePlayer& player) {
    const QString id = SampleId(player.name);
    backend.accounts.CreateSample(id, player.name, Profile(player));
    if (!player.referralCode.isEmpty()) {
        backend.context.db.Execute("INSERT INTO referral_codes VALUES (?, ?)", player.referralCode, id);
    }
}

/// Writes the chat into the past, its last line a while before now.
void AddChat(Backend& backend, const QString& groupId, const std::vector<QString>& members,
             const std::vector<ChatLine>& lines) {
    // A reference to the shared clock, so Chat and Lives see the changed time through the same
    // context.
    Millis& clock = backend.context.now;
    // Three lines start 111 minutes ago and follow at 74 and 37 minutes ago. The rollback puts the
    // real time back when the function ends, even by an exception; without it the server would go
    // on in the past. std::ssize keeps the product signed.
    const QScopedValueRollback restoreClock(clock, clock - std::ssize(lines) * BetweenChatLines);
    for (const ChatLine& line : lines) {
        // A line whose place is outside the clan's members throws here.
        const Account sender = backend.accounts.Get(members.at(line.from));
        if (!line.text.isEmpty()) {
            backend.chat.Say(groupId, sender, Chat::Body(MessageKind::Text, line.text));
        } else if (line.emoji >= 0) {
            backend.chat.Say(groupId, sender, Chat::Body(MessageKind::Emoji, QString::number(line.emoji)));
        } else {
            backend.lives.Ask(groupId, sender.id);
        }
        clock += BetweenChatLines;
    }
}

void AddClan(Backend& backend, const SampleClan& clan, const std::vector<QString>& members) {
    // The prefix keeps a clan and a player of the same name from sharing an id.
    const QString id = SampleId("clan/" + clan.name);
    backend.groups.Add({id, members.at(0), clan.name, clan.description, QString::number(clan.icon), clan.city,
                        clan.open, clan.requiredLevel, clan.capacity});
    for (size_t place = 0; place < members.size(); ++place) {
        // Place 0 leads, places 1 and 2 are co-leaders, and the rest are plain members.
        const Role role = place == 0 ? Role::Leader : place <= CoLeadersPerClan ? Role::CoLeader : Role::Member;
        backend.groups.SetRole(id, members[place], role);
    }
    AddChat(backend, id, members, clan.chat);
}

}  // namespace

void InstallSampleWorld(Backend& backend) {
    // The insert tests and sets the marker in one statement: it changes no row when the marker is
    // already there, which means the samples are installed.
    if (backend.context.db.Execute("INSERT OR IGNORE INTO settings VALUES ('samples', 'installed')") == 0) {
        return;
    }
    const auto players = LoadContent<std::vector<SamplePlayer>>("server/samples/players.json");
    // The order matters beyond the clans: SampleRivals reads the sample players by rowid and makes
    // each weaker than the one before, so the first in the list is the strongest rival.
    for (const SamplePlayer& player : players) {
        AddPlayer(backend, player);
    }
    size_t nextPlayer = 0;
    for (const SampleClan& clan : LoadContent<std::vector<SampleClan>>("server/samples/clans.json")) {
        std::vector<QString> members;
        while (members.size() < clan.members) {
            // Clans of 3 and 2 members take players 0 to 2 and then 3 and 4. If the clans ask for
            // more players than the list has, at throws; players left over stay without a clan but
            // still rank as rivals.
            members.push_back(SampleId(players.at(nextPlayer++).name));
        }
        AddClan(backend, clan, members);
    }
}

}  // namespace nelka::local
