/*
 * Keeps the player's own profile in PimloSave and passes changes on to the account. Setters of
 * values that others see save first and then queue the value at the uploader. In the other
 * direction, Start asks for the account, and AdoptAccount keeps its metadata in DeviceStore and
 * its hearts in FreeHeartData, from which GetStat answers for what the server counts. Start also
 * runs Patch once and the full upload that UploadAtNextStart asked for.
 */
#include "social/profile/ProfileManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/StatManager.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "social/profile/AvatarView.h"
#include "social/profile/ProfileUploader.h"

namespace nelka {
namespace {

// Synced.
const QString nameKey = "PROFILE-NAME";
const QString avatarKey = "PROFILE-PHOTO";
const QString frameKey = "AVATAR-FRAME-COLOR-INDEX";
const QString accountTypeKey = "TAVO-PASS-ACCOUNT-TYPE-KEY";
const QString levelNumberKey = "PROFILE-LEVEL-NUMBER";
const QString signedInKey = "PLAYER-HAS-SIGNEDIN-LEADERBOARD";
const QString nameChangeCountKey = "PROFILE-NAME-CHANGE-COUNT";
const QString creationDateKey = "NAKAMA-ACCOUNT-CREATION-DATE";

// Of this device.
const QString registeredDataKey = "PLAYER-LEADERBOARD-RECORDS";
const QString patchedKey = "PLAYER-PROFILE-PATCH2";
const QString restoredKey = "PLAYER-PROFILE-RESTORED";

// What StatManager counts. The three statistics missing here come from the account in GetStat, so
// QueueWholeProfile does not send them back.
constexpr ProfileStats countedStats[] = {
    ProfileStats::first_try_win,           ProfileStats::decorated_objects,   ProfileStats::decorated_rooms,
    ProfileStats::daily_puzzle_level_done, ProfileStats::koi_fish_first_wins, ProfileStats::challangeDone,
};

// A room's save is a JSON array, and its entries are counted whatever they hold. Saves of 5 and 2
// entries with a missing or unreadable one between them give 7.
int CountDecoratedObjects(int roomCount) {
    int count = 0;
    for (int room = 1; room <= roomCount; ++room) {
        const QString key = SaveAndLoadData::RoomKey(room);
        if (!PimloSave::KeyExists(key)) continue;
        if (const auto objects = FromJsonText<std::vector<Json>>(PimloSave::Load(key, "")))
            count += int(objects->size());
    }
    return count;
}

}  // namespace

// The uploader gets a reference to a manager still under construction, so its constructor may
// store it but not call it.
ProfileManager::ProfileManager() : uploader(std::make_unique<ProfileUploader>(*this)) {
    After(0, [this] { Start(); });
}

ProfileManager::~ProfileManager() = default;

QString ProfileManager::ProfileName() const {
    return PimloSave::Load(nameKey, "");
}

void ProfileManager::SetProfileName(const QString& name) {
    // Saved before queuing: the uploader reads ProfileName() for the display name as it sends, and
    // would otherwise send the old one.
    PimloSave::Save(nameKey, name);
    uploader->Queue({{EnumName(ProfileMetaData::profile_name), name}});
}

int ProfileManager::AvatarIndex() const {
    return PimloSave::Load(avatarKey, 0);
}

void ProfileManager::SetAvatarIndex(int index) {
    PimloSave::Save(avatarKey, index);
    uploader->Queue({{EnumName(ProfileMetaData::avatarIndex), index}});
}

int ProfileManager::FrameIndex() const {
    return PimloSave::Load(frameKey, 0);
}

void ProfileManager::SetFrameIndex(int index) {
    PimloSave::Save(frameKey, index);
    uploader->Queue({{EnumName(ProfileMetaData::avatarFrame), index}});
}

TavoPassType ProfileManager::AccountType() const {
    return PimloSave::Load(accountTypeKey, TavoPassType::Normal);
}

void ProfileManager::SetAccountType(TavoPassType type) {
    if (type == AccountType()) return;
    PimloSave::Save(accountTypeKey, type);
    uploader->Queue({{EnumName(ProfileMetaData::tavopass_state), type}});
}

int ProfileManager::LevelNumber() const {
    return PimloSave::Load(levelNumberKey, 0);
}

void ProfileManager::SetLevelNumber(int number) {
    PimloSave::Save(levelNumberKey, number);
    uploader->Queue({{EnumName(ProfileMetaData::level_number), number}});
}

bool ProfileManager::PlayerSignedIn() const {
    return PimloSave::Load(signedInKey, false);
}

void ProfileManager::SetPlayerSignedIn(bool signedIn) {
    PimloSave::Save(signedInKey, signedIn);
}

int ProfileManager::ProfileNameChangeCount() const {
    return PimloSave::Load(nameChangeCountKey, 0);
}

void ProfileManager::SetProfileNameChangeCount(int count) {
    PimloSave::Save(nameChangeCountKey, count);
}

QDateTime ProfileManager::AccountCreationDate() const {
    return PimloSave::TryLoad<QDateTime>(creationDateKey).value_or(QDateTime());
}

void ProfileManager::AddStat(ProfileStats stat, int amount) {
    ServiceLocator::Find<StatManager>().AddStat(stat, amount, true);
    // Queues the new total, not the amount: 7 and 2 more sends 9, so sending it twice does no
    // harm.
    uploader->Queue({{EnumName(stat), GetStat(stat)}});
}

// Hearts count as 0 until an account with heart data has been adopted in this run. Leaderboard
// wins come from the stored metadata, so they are known before the server answers.
int ProfileManager::GetStat(ProfileStats stat) const {
    switch (stat) {
        case ProfileStats::heartHelpsMade: return FreeHeartData ? FreeHeartData->helps_made : 0;
        case ProfileStats::heartHelpsReceived: return FreeHeartData ? FreeHeartData->helps_received : 0;
        case ProfileStats::leaderboard_records: return LeaderboardRecords(GetProfileData());
        default: return ServiceLocator::Find<StatManager>().LoadStat(stat, true);
    }
}

Json ProfileManager::GetProfileData() const {
    return ParseJson(DeviceStore::Load(registeredDataKey, "")).value_or(Json());
}

void ProfileManager::RefreshProfileData() {
    const auto onSuccess = [this](const ServerAccountData& account) {
        AdoptAccount(account);
        profileGetRegisterDelay.Reset();
    };
    const auto onFailure = [this] { profileGetRegisterDelay.Schedule([this] { RefreshProfileData(); }); };
    ServiceLocator::Find<NakamaManager>().GetPlayerProfile({*this, onSuccess, onFailure});
}

void ProfileManager::UploadAtNextStart() {
    DeviceStore::Save(restoredKey, true);
}

QString ProfileManager::RandomName() {
    // Five letters, a joining stroke and six digits make 12 characters, exactly
    // ProfileRules::characterLimit.
    return QString("کاربرـ%1").arg(Random::Shared().Range(100'000, 1'000'000));
}

int ProfileManager::LeaderboardRecords(const Json& metadata) {
    using enum ProfileMetaData;
    int records = 0;
    for (const ProfileMetaData key :
         {weekly_leaderboard_wins1, weekly_leaderboard_wins2, weekly_leaderboard_wins3, monthly_leaderboard_wins1,
          monthly_leaderboard_wins2, monthly_leaderboard_wins3}) {
        // Checked before it is narrowed to int. Six counts of at most 9,999,999 sum to 59,999,994,
        // which fits an int; a negative or larger count is skipped without spoiling the others.
        const qint64 count = FromJson<qint64>(Member(metadata, qPrintable(EnumName(key)))).value_or(0);
        if (count >= 0 && count < countLimit) records += int(count);
    }
    return records;
}

void ProfileManager::Start() {
    RefreshProfileData();
    // Comes before the full upload, which then includes the statistics and the name that the patch
    // sets.
    if (!DeviceStore::Load(patchedKey, false)) Patch();
    if (DeviceStore::KeyExists(restoredKey)) QueueWholeProfile();
}

/// Once on each device: counts the decorating done before profiles had statistics, and names a nameless player.
void ProfileManager::Patch() {
    // Marked first, since AddStat adds to the totals: a patch broken off and run again could count
    // the same rooms twice.
    DeviceStore::Save(patchedKey, true);
    const int roomIndex = PimloSave::Load(SaveAndLoadData::roomIndexID, 0);
    AddStat(ProfileStats::decorated_rooms, roomIndex);
    // Looks one room further than the decorated ones: with a room index of 3, 3 rooms count as
    // decorated, and objects are counted in rooms 1 to 4.
    AddStat(ProfileStats::decorated_objects, CountDecoratedObjects(roomIndex + 1));
    if (ProfileName().isEmpty()) SetProfileName(RandomName());
    // Storing the same index again changes nothing on the device, but queues it for the account.
    SetAvatarIndex(AvatarIndex());
    SetFrameIndex(FrameIndex());
}

void ProfileManager::QueueWholeProfile() {
    // The request is used up here; from Queue on, the uploader keeps the values on the device
    // until they are confirmed.
    DeviceStore::DeleteKey(restoredKey);
    ProfileUploader::Values values{
        {EnumName(ProfileMetaData::profile_name), ProfileName()},
        {EnumName(ProfileMetaData::avatarIndex), AvatarIndex()},
        {EnumName(ProfileMetaData::avatarFrame), FrameIndex()},
        {EnumName(ProfileMetaData::tavopass_state), AccountType()},
        {EnumName(ProfileMetaData::level_number), SaveAndLoadData::LevelIndex() + 1},
    };
    for (const ProfileStats stat : countedStats) values[EnumName(stat)] = GetStat(stat);
    uploader->Queue(values);
}

void ProfileManager::AdoptAccount(const ServerAccountData& account) {
    const Json metadata = ToJson(account.metadata);
    const QDateTime creationDate = QDateTime::fromString(account.accountCreationDate.value_or(""), Qt::ISODate);
    DeviceStore::Save(registeredDataKey, ToJsonText(metadata));
    // A missing or unreadable date leaves the stored one in place.
    if (creationDate.isValid()) PimloSave::Save(creationDateKey, creationDate);

    const Json& hearts = Member(metadata, "HeartData");
    // Metadata without hearts keeps those already known.
    if (hearts.is_null()) return;
    FreeHeartData = FromJsonText<HeartData>(FromJson<QString>(hearts).value_or("")).value_or(HeartData());
    EventBroker::CallOnUpdateEnergyUI();
}

void ShowAvatar(const Node& avatar, const PlayerCard& player) {
    As<AvatarView>(avatar).Show(player);
}

void ShowAvatar(const Node& avatar, int avatarIndex, int frameIndex) {
    As<AvatarView>(avatar).Show(avatarIndex, frameIndex);
}

}  // namespace nelka
