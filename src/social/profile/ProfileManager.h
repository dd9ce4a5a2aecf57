#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "core/time/Backoff.h"
#include "engine/Json.h"
#include "events/season_pass/TavoPassType.h"
#include "social/profile/HeartData.h"
#include "social/profile/ProfileStats.h"

namespace nelka {

class Node;
class ProfileUploader;
struct PlayerCard;
struct ServerAccountData;

/// The player's own profile. Its values are synced, and mirrored into the account on the game server, where other
/// players see them.
class ProfileManager : public IService {
public:
    /// The level number from which the profile can be opened.
    static constexpr int ProfileUnlockAtLevel = 26;
    /// The coins that every rename after the first costs.
    static constexpr int nameChangeCost = 150;

    ProfileManager();
    ~ProfileManager() override;

    QString ProfileName() const;
    void SetProfileName(const QString& name);
    int AvatarIndex() const;
    void SetAvatarIndex(int index);
    int FrameIndex() const;
    void SetFrameIndex(int index);
    TavoPassType AccountType() const;
    void SetAccountType(TavoPassType type);
    /// The level number at the last upload of the progress.
    int LevelNumber() const;
    void SetLevelNumber(int number);

    bool PlayerSignedIn() const;
    void SetPlayerSignedIn(bool signedIn);
    int ProfileNameChangeCount() const;
    void SetProfileNameChangeCount(int count);
    /// Invalid until the account has been read once.
    QDateTime AccountCreationDate() const;

    /// Only for the statistics that the game counts itself: the server counts leaderboard records and hearts.
    void AddStat(ProfileStats stat, int amount);
    int GetStat(ProfileStats stat) const;

    /// The account's metadata at the last read; null before the first.
    Json GetProfileData() const;
    /// Reads the account again, retrying until that succeeds.
    void RefreshProfileData();
    int FreeLifeCount() const { return FreeHeartData ? int(FreeHeartData->free_lives.size()) : 0; }

    /// A restore has replaced the profile, while the account still shows this device's: the next start uploads it all.
    static void UploadAtNextStart();
    /// The name of a player who has not chosen one.
    static QString RandomName();
    /// A count in an account's metadata is below this, or damaged: far above any honest count, and low enough that the
    /// sum over a clan fits an int.
    static constexpr int countLimit = 10'000'000;
    /// How often the account with this metadata has finished a week or a month among the first three.
    static int LeaderboardRecords(const Json& metadata);

    std::optional<HeartData> FreeHeartData;

private:
    void Start();
    void Patch();
    void QueueWholeProfile();
    void AdoptAccount(const ServerAccountData& account);

    std::unique_ptr<ProfileUploader> uploader;
    Backoff profileGetRegisterDelay{1.2};
};

/// Shows a player's picture in their frame on a node of the kit's Avatar: the profile lends it to every screen that
/// shows a player.
void ShowAvatar(const Node& avatar, const PlayerCard& player);
void ShowAvatar(const Node& avatar, int avatarIndex, int frameIndex);

}  // namespace nelka
