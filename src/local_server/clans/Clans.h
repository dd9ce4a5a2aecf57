#pragma once

#include "local_server/chat/Chat.h"
#include "local_server/clans/Groups.h"

namespace nelka::local {

class Accounts;
class Lives;

/// The rules of clan membership: who may join, leave, admit, kick and promote, and who hears of it. A player is in
/// one clan at most. As on the real server, an officer's order about a player beyond their reach does nothing.
class Clans {
public:
    Clans(Context& context, Accounts& accounts, Groups& groups, Chat& chat, Lives& lives, Sockets& sockets)
        : context(context), accounts(accounts), groups(groups), chat(chat), lives(lives), sockets(sockets) {}

    void Found(const Group& group, const Account& founder);
    /// Enters an open clan, or applies to a closed one.
    void Join(const QString& groupId, const Account& player);
    void Leave(const QString& groupId, const Account& player);
    void Delete(const QString& groupId, const Account& caller);
    /// Takes a player whose account is being deleted out of everything; the next in rank inherits a leader's clan.
    void Forget(const Account& player);

    /// The caller's role; refuses anyone but a leader or co-leader.
    Role RequireOfficer(const QString& groupId, const Account& caller);
    void Accept(const QString& groupId, const Account& officer, const QString& userId);
    /// Throws a member out, or declines an application.
    void Kick(const QString& groupId, const Account& officer, const QString& userId);
    void Promote(const QString& groupId, const Account& officer, const QString& userId);
    void Demote(const QString& groupId, const Account& officer, const QString& userId);

private:
    enum class Notice { NoLongerMember = 2, Added = -4, Application = -5 };

    void RequireNoClan(const QString& userId);
    bool IsOnlyLeader(const QString& groupId, const QString& userId);
    void Apply(const Group& group, const Account& player);
    void Enrol(const QString& groupId, const QString& userId, Role role);
    void Withdraw(const QString& groupId, const QString& userId);
    void Dismiss(const QString& groupId, const Account& player, MessageCode how);
    void Notify(const QString& userId, Notice notice, const QString& subject, const Account& sender,
                const Json& content);

    Context& context;
    Accounts& accounts;
    Groups& groups;
    Chat& chat;
    Lives& lives;
    Sockets& sockets;
};

}  // namespace nelka::local
