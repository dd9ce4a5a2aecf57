#pragma once

#include "local_server/Context.h"

namespace nelka::local {

class Accounts;
class Clans;
class Groups;
class Lives;

/// Plays the sample players' part in their clans, after a human pause: they admit an applicant, answer a request for
/// lives one by one, and ask again some hours after they were helped. Their plans are stored, so they outlive a
/// restart.
class SampleMates {
public:
    SampleMates(Context& context, Accounts& accounts, Groups& groups, Clans& clans, Lives& lives)
        : context(context), accounts(accounts), groups(groups), clans(clans), lives(lives) {}

    void NoteApplication(const QString& groupId, const QString& applicantId);
    void NoteLifeRequest(const QString& groupId, const QString& requesterId);
    void NoteGift(const QString& groupId, const QString& receiverId);

    void DoWhatIsDue();

private:
    enum class Errand { Admit, GiveLife, AskForLives };

    struct Plan {
        Errand errand;
        QString groupId;
        QString userId;
        Millis due;
    };

    void Schedule(const Plan& plan);
    std::optional<Plan> TakeDue();
    void Admit(const Plan& plan);
    void GiveLife(const Plan& plan);

    Context& context;
    Accounts& accounts;
    Groups& groups;
    Clans& clans;
    Lives& lives;
};

}  // namespace nelka::local
