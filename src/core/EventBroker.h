#pragma once

#include <QDateTime>
#include <QPoint>
#include <optional>

#include "engine/Event.h"

namespace nelka {

class Owner;
class PowerupSystems;
class RoomSystem;
struct ChannelMessage;
struct DailyPuzzleLevelsInformation;
struct Dialogue;
enum class CameraSizeMode;
enum class Powerups;
enum class PreBoosterType;
enum class TavoPassType;

/// The hub through which parts of the game that do not know each other announce what happened and ask small questions.
///     EventBroker::OnUpdateCoin.Add(*this, &Panel_Shop::ShowCoinAmount);  // listens for as long as *this lives
///     EventBroker::CallOnUpdateCoin();
namespace EventBroker {

template <class... Arguments>
struct Raiser {
    constexpr explicit Raiser(const Event<Arguments...>& event) : event(event) {}
    void operator()(Arguments... arguments) const { event.Raise(arguments...); }
    const Event<Arguments...>& event;
};

template <class Answer>
struct Asker {
    constexpr explicit Asker(const Query<Answer()>& query) : query(query) {}
    Answer operator()() const { return query.Ask(); }
    const Query<Answer()>& query;
};

// The level

extern Event<> OnLoadLevelData;
inline constexpr Raiser CallOnLoadLevelData{OnLoadLevelData};
/// The puzzle and its day.
extern Event<const DailyPuzzleLevelsInformation&, const QDateTime&> OnLoadDailyPuzzleLevelData;
inline constexpr Raiser CallOnLoadDailyPuzzleLevelData{OnLoadDailyPuzzleLevelData};
/// Tiles have left the board: their face and how many.
extern Event<int, int> OnTilesVanished;
inline constexpr Raiser CallOnTilesVanished{OnTilesVanished};
extern Event<> OnGoldenTileCollected;
inline constexpr Raiser CallOnGoldenTileCollected{OnGoldenTileCollected};
/// So many boosters of a kind have come into play.
extern Event<PreBoosterType, int> OnBoosterUsed;
inline constexpr Raiser CallOnBoosterUsed{OnBoosterUsed};
/// A level has begun to listen to its board: whoever counts its tiles and boosters listens for as long as it lives.
extern Event<const Owner&> OnLevelBegun;
inline constexpr Raiser CallOnLevelBegun{OnLevelBegun};
/// The player has used a power-up's button.
extern Event<Powerups> OnPowerupUsed;
inline constexpr Raiser CallOnPowerupUsed{OnPowerupUsed};
extern Event<> OnStartLevelSetUp;
inline constexpr Raiser CallOnChangeState{OnStartLevelSetUp};
extern Event<> OnCheckTutorial;
inline constexpr Raiser CallOnCheckTutorial{OnCheckTutorial};
extern Event<> OnShowUpElementsOnGameStart;
inline constexpr Raiser CallOnShowUpElementsOnGameStart{OnShowUpElementsOnGameStart};
extern Event<> OnFirstStageAnimation;
inline constexpr Raiser CallOnFirstStageAnimation{OnFirstStageAnimation};
extern Event<> OnSecondStageAnimation;
inline constexpr Raiser CallOnSecondStageAnimation{OnSecondStageAnimation};
extern Event<> OnTilePackEnteranceAnimation;
inline constexpr Raiser CallOnTilePackEnteranceAnimation{OnTilePackEnteranceAnimation};
extern Event<> OnInitializeCollectBarState;
inline constexpr Raiser CallOnInitializeCollectBarState{OnInitializeCollectBarState};
extern Event<> OnResetCollectBarSize;
inline constexpr Raiser CallOnResetCollectBarSIze{OnResetCollectBarSize};
/// The level's size, whether it has tile packs, the custom camera's position and size, and the way to fit.
extern Event<QPoint, bool, QPointF, double, CameraSizeMode> OnAdjustGameCamera;
inline constexpr Raiser CallOnAdjustGameCamera{OnAdjustGameCamera};
extern Event<> ShowPowerupNumbers;
void CallShowPowerupNumbers();
extern Event<Powerups> ShowPowerupUI;
void CallShowPowerupNumbers(Powerups powerupType);
extern Query<PowerupSystems*()> GetPowerupSystems;

// Input and the app

/// Raised with -1 after every overlay has closed.
extern Event<int> OnChangeInputBlockers;
inline constexpr Raiser CallOnChangeInputBlockers{OnChangeInputBlockers};
/// Adds to the menu's touch locks.
extern Event<int> OnChangeTouch;
inline constexpr Raiser CallOnChangeTouch{OnChangeTouch};
extern Query<int()> OnGetTouch;
inline constexpr Asker CallOnGetTouch{OnGetTouch};
extern Event<const QString&> OnAddToSwipeBlockers;
inline constexpr Raiser CallOnAddToSwipeBlockers{OnAddToSwipeBlockers};
extern Event<const QString&> OnRemoveFromSwipeBlockers;
inline constexpr Raiser CallOnRemoveFromSwipeBlockers{OnRemoveFromSwipeBlockers};
extern Query<std::optional<int>()> OnGetSwipeBlockerCount;
inline constexpr Asker CallOnGetSwipeBlockerCount{OnGetSwipeBlockerCount};
/// The app has regained the focus.
extern Event<> OnApplicationFocus;
inline constexpr Raiser CallOnApplicationFocus{OnApplicationFocus};
extern Event<const QString&> ChangeStage;
inline constexpr Raiser CallChangeStage{ChangeStage};

// Room, album and story

extern Query<RoomSystem*()> GetRoomSystem;
inline constexpr Asker CallGetRoomSystem{GetRoomSystem};
extern Event<> OnShowTabButtons;
inline constexpr Raiser CallOnShowTabButtons{OnShowTabButtons};
extern Event<> OnHideTabButtons;
inline constexpr Raiser CallOnHideTabButtons{OnHideTabButtons};
extern Event<> OnShowTopButtons;
inline constexpr Raiser CallOnShowTopButtons{OnShowTopButtons};
extern Event<> OnHideTopButtons;
inline constexpr Raiser CallOnHideTopButtons{OnHideTopButtons};
extern Event<> OffOptionPanel;
inline constexpr Raiser CallOffOptaionPanel{OffOptionPanel};
extern Event<> OffRollers;
inline constexpr Raiser CallOffRollers{OffRollers};
/// The roller's index.
extern Event<int> OnRoller;
inline constexpr Raiser CallOnRoller{OnRoller};
extern Event<> SetImageManage;
inline constexpr Raiser CallSetOptionImageManage{SetImageManage};
extern Event<> OnShowCurrentCollectionTab;
inline constexpr Raiser CallOnShowCollectionTab{OnShowCurrentCollectionTab};
extern Event<> OnHideCurrentCollectionTab;
inline constexpr Raiser CallOnHideCollectionTab{OnHideCurrentCollectionTab};
extern Event<> OnShowUpGemsCollection;
inline constexpr Raiser CallOnShowUpGemsCollection{OnShowUpGemsCollection};
extern Event<> OnBackButtonInGardenPress;
inline constexpr Raiser CallOnBackButtonInGardenPress{OnBackButtonInGardenPress};
/// The lines, what to do after the last one, and the seconds to wait before the first.
extern Event<const std::vector<Dialogue>&, std::function<void()>, double> OnShowDialogues;
inline constexpr Raiser CallOnShowDialogue{OnShowDialogues};

// Economy

extern Event<> OnUpdateCoin;
inline constexpr Raiser CallOnUpdateCoin{OnUpdateCoin};
extern Event<> OnUpdateEnergyUI;
inline constexpr Raiser CallOnUpdateEnergyUI{OnUpdateEnergyUI};
/// A life given by a clan mate has been used.
extern Event<> OnUpdateFreeLives;
inline constexpr Raiser CallOnUpdateFreeLives{OnUpdateFreeLives};
extern Event<> OnRewardMultipleModifire;
inline constexpr Raiser CallOnMultipleRewardModifire{OnRewardMultipleModifire};
/// The number of the offer's OfferPanelType.
extern Event<int> OnDeactivateOfferButton;
inline constexpr Raiser CallOnDeactivateOfferButton{OnDeactivateOfferButton};

// Live events

extern Event<> OnFinishKoiFish;
inline constexpr Raiser CallOnFinishKoiFish{OnFinishKoiFish};
extern Event<> OnUpdateKoifishUI;
inline constexpr Raiser CallOnUpdateKoifishUI{OnUpdateKoifishUI};
extern Event<> OnTryOpenKoifishPanel;
inline constexpr Raiser CallOnTryOpenKoifishPanel{OnTryOpenKoifishPanel};
extern Event<> OnSetUpTavoPassUI;
inline constexpr Raiser CallOnOnSetUpTavoPassUI{OnSetUpTavoPassUI};
/// The tier and the pass kind of the reward.
extern Event<int, TavoPassType> OnShowTavoPassClaimButton;
inline constexpr Raiser CallOnShowTavoPassClaimButton{OnShowTavoPassClaimButton};
extern Event<int, TavoPassType> OnHideTavoPassClaimButton;
inline constexpr Raiser CallOnHideTavopassClaimButton{OnHideTavoPassClaimButton};
extern Event<> OnCloseDailyPuzzle;
inline constexpr Raiser CallOnCloseDailyPuzzle{OnCloseDailyPuzzle};
extern Event<const QDateTime&> OnRefreshCalendar;
inline constexpr Raiser CallOnRefreshCalendar{OnRefreshCalendar};

// Ads and promotion

extern Event<> CoinAdEnd;
inline constexpr Raiser CallCoinAdEnd{CoinAdEnd};
extern Event<> CoinAdCancel;
inline constexpr Raiser CallCoinAdCancel{CoinAdCancel};
extern Event<> AdWasntLoaded;
inline constexpr Raiser CallAdWasntLoaded{AdWasntLoaded};
/// Answers the day that the ad has unlocked; with no listener an invalid date, which is the smallest.
extern Query<QDateTime()> OnDailyPuzzleAdEnd;
inline constexpr Asker CallOnDailyPuzzleAdEnd{OnDailyPuzzleAdEnd};
extern Event<> OnDailyPuzzleAdCancle;
inline constexpr Raiser CallOnDailyPuzzleAdCancle{OnDailyPuzzleAdCancle};
extern Event<> OnDoubleCoinAdEnd;
inline constexpr Raiser CallOnDoubleCoinAdEnd{OnDoubleCoinAdEnd};
extern Event<> OnDoubleCoinAdCanceled;
inline constexpr Raiser CallOnDoubleCoinAdCanceled{OnDoubleCoinAdCanceled};
extern Event<> OnUpdatePromotionUI;
inline constexpr Raiser CallOnUpdatePromotionUI{OnUpdatePromotionUI};

// The game server

extern Event<> OnNakamaConnect;
inline constexpr Raiser CallOnNakamaConnect{OnNakamaConnect};
extern Event<> OnNakamaDisconnect;
inline constexpr Raiser CallOnNakamaDisconnect{OnNakamaDisconnect};
extern Event<int> OnNotificationCodeReceived;
inline constexpr Raiser CallOnNotificationCodeRecievend{OnNotificationCodeReceived};
/// A chat message; true when it came live, false when from the history.
extern Event<const ChannelMessage&, bool> OnMessageRecieve;
inline constexpr Raiser CallOnMessageRecieve{OnMessageRecieve};
extern Event<> OnJoinRequestAccept;
inline constexpr Raiser CallOnJoinRequestAccept{OnJoinRequestAccept};

// Clans, profiles and leaderboards

extern Event<> OnClanRefresh;
inline constexpr Raiser CallOnRefreshClan{OnClanRefresh};
extern Event<> OnDeleteAllChats;
inline constexpr Raiser CallOnDeleteAllChats{OnDeleteAllChats};
extern Event<int> OnChangeGroupLogo;
inline constexpr Raiser CallOnChangeGroupLogo{OnChangeGroupLogo};
extern Event<const QString&> OnSetLocationText;
void CallOnSetLocationText(const QString& newLoc);
/// The picture's name.
extern Event<const QString&> OnChangeEmoji;
void CallOnChangeEmoji(const QString& newLogo);
extern Event<int> OnProfileRefresh;
inline constexpr Raiser CallOnProfileRefresh{OnProfileRefresh};
extern Event<int> OnFrameRefresh;
inline constexpr Raiser CallOnFrameRefresh{OnFrameRefresh};
extern Event<const QString&> OnProfileNameRefresh;
inline constexpr Raiser CallOnProfileNameRefresh{OnProfileNameRefresh};
extern Event<> OnShowCurrentLeaderBoard;
inline constexpr Raiser CallOnShowCurrentLeaderBoard{OnShowCurrentLeaderBoard};
extern Event<> OnHideCurrentLeaderBoard;
inline constexpr Raiser CallOnHideCurrentLeaderBoard{OnHideCurrentLeaderBoard};

// Tournament and referral

extern Event<int> OnChestKeyChanged;
inline constexpr Raiser CallOnChestKeyChanged{OnChestKeyChanged};
/// True when an animation starts, false when it ends.
extern Event<bool> OnTournamentPanelAnimation;
inline constexpr Raiser CallOnBlockTournamentPanelAnimation{OnTournamentPanelAnimation};
extern Event<> OnShowTournamentLoading;
inline constexpr Raiser CallOnShowTournamentLoading{OnShowTournamentLoading};
extern Event<> OnHideTournamentLoading;
inline constexpr Raiser CallOnHideTournamentLoading{OnHideTournamentLoading};
extern Event<> OnShowTournamentNotificationIcon;
inline constexpr Raiser CallOnShowTournamentNotificationIcon{OnShowTournamentNotificationIcon};
extern Event<> OnRefreshReferralUI;
inline constexpr Raiser CallOnRefreshReferralUI{OnRefreshReferralUI};

}  // namespace EventBroker
}  // namespace nelka
