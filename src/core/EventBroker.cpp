/*
 * Holds the events and queries that the header declares extern, so that every source file shares
 * the same listeners. A sender goes through the header's Raiser or Asker, which keeps a reference
 * to an object here and calls Raise or Ask on it; a listener adds itself to that same object, and
 * neither needs to know the other. The functions at the end replace Raisers where a name is
 * overloaded or an argument is filtered first.
 */
#include "core/EventBroker.h"

namespace nelka::EventBroker {

// decltype takes the type from the extern declaration, so a changed signature is edited in the
// header alone. A new event needs a line in both places, or its users fail to link.
decltype(OnLoadLevelData) OnLoadLevelData;
decltype(OnTilesVanished) OnTilesVanished;
decltype(OnGoldenTileCollected) OnGoldenTileCollected;
decltype(OnBoosterUsed) OnBoosterUsed;
decltype(OnLevelBegun) OnLevelBegun;
decltype(OnPowerupUsed) OnPowerupUsed;
decltype(OnLoadDailyPuzzleLevelData) OnLoadDailyPuzzleLevelData;
// Its raiser is CallOnChangeState, so a search for the event's own name does not lead to the
// senders.
decltype(OnStartLevelSetUp) OnStartLevelSetUp;
decltype(OnCheckTutorial) OnCheckTutorial;
decltype(OnShowUpElementsOnGameStart) OnShowUpElementsOnGameStart;
decltype(OnFirstStageAnimation) OnFirstStageAnimation;
decltype(OnSecondStageAnimation) OnSecondStageAnimation;
decltype(OnTilePackEnteranceAnimation) OnTilePackEnteranceAnimation;
decltype(OnInitializeCollectBarState) OnInitializeCollectBarState;
decltype(OnResetCollectBarSize) OnResetCollectBarSize;
decltype(OnAdjustGameCamera) OnAdjustGameCamera;
decltype(ShowPowerupNumbers) ShowPowerupNumbers;
decltype(ShowPowerupUI) ShowPowerupUI;
// Has no Asker in the header: whoever needs the answer calls Ask on the query itself.
decltype(GetPowerupSystems) GetPowerupSystems;

decltype(OnChangeInputBlockers) OnChangeInputBlockers;
decltype(OnChangeTouch) OnChangeTouch;
decltype(OnGetTouch) OnGetTouch;
decltype(OnAddToSwipeBlockers) OnAddToSwipeBlockers;
decltype(OnRemoveFromSwipeBlockers) OnRemoveFromSwipeBlockers;
// The answer is an optional, so a count of 0 stays distinct from no count at all.
decltype(OnGetSwipeBlockerCount) OnGetSwipeBlockerCount;
decltype(OnApplicationFocus) OnApplicationFocus;
decltype(ChangeStage) ChangeStage;

decltype(GetRoomSystem) GetRoomSystem;
decltype(OnShowTabButtons) OnShowTabButtons;
decltype(OnHideTabButtons) OnHideTabButtons;
decltype(OnShowTopButtons) OnShowTopButtons;
decltype(OnHideTopButtons) OnHideTopButtons;
decltype(OffOptionPanel) OffOptionPanel;
decltype(OffRollers) OffRollers;
decltype(OnRoller) OnRoller;
decltype(SetImageManage) SetImageManage;
decltype(OnShowCurrentCollectionTab) OnShowCurrentCollectionTab;
decltype(OnHideCurrentCollectionTab) OnHideCurrentCollectionTab;
decltype(OnShowUpGemsCollection) OnShowUpGemsCollection;
decltype(OnBackButtonInGardenPress) OnBackButtonInGardenPress;
// The lines arrive by reference and may be gone once the raise returns, so a listener that shows
// them over several frames needs its own copy.
decltype(OnShowDialogues) OnShowDialogues;

decltype(OnUpdateCoin) OnUpdateCoin;
decltype(OnUpdateEnergyUI) OnUpdateEnergyUI;
decltype(OnUpdateFreeLives) OnUpdateFreeLives;
decltype(OnRewardMultipleModifire) OnRewardMultipleModifire;
decltype(OnDeactivateOfferButton) OnDeactivateOfferButton;

decltype(OnFinishKoiFish) OnFinishKoiFish;
decltype(OnUpdateKoifishUI) OnUpdateKoifishUI;
decltype(OnTryOpenKoifishPanel) OnTryOpenKoifishPanel;
decltype(OnSetUpTavoPassUI) OnSetUpTavoPassUI;
decltype(OnShowTavoPassClaimButton) OnShowTavoPassClaimButton;
decltype(OnHideTavoPassClaimButton) OnHideTavoPassClaimButton;
decltype(OnCloseDailyPuzzle) OnCloseDailyPuzzle;
decltype(OnRefreshCalendar) OnRefreshCalendar;

decltype(CoinAdEnd) CoinAdEnd;
decltype(CoinAdCancel) CoinAdCancel;
decltype(AdWasntLoaded) AdWasntLoaded;
decltype(OnDailyPuzzleAdEnd) OnDailyPuzzleAdEnd;
decltype(OnDailyPuzzleAdCancle) OnDailyPuzzleAdCancle;
decltype(OnDoubleCoinAdEnd) OnDoubleCoinAdEnd;
decltype(OnDoubleCoinAdCanceled) OnDoubleCoinAdCanceled;
decltype(OnUpdatePromotionUI) OnUpdatePromotionUI;

decltype(OnNakamaConnect) OnNakamaConnect;
decltype(OnNakamaDisconnect) OnNakamaDisconnect;
decltype(OnNotificationCodeReceived) OnNotificationCodeReceived;
decltype(OnMessageRecieve) OnMessageRecieve;
decltype(OnJoinRequestAccept) OnJoinRequestAccept;

decltype(OnClanRefresh) OnClanRefresh;
decltype(OnDeleteAllChats) OnDeleteAllChats;
decltype(OnChangeGroupLogo) OnChangeGroupLogo;
decltype(OnSetLocationText) OnSetLocationText;
decltype(OnChangeEmoji) OnChangeEmoji;
decltype(OnProfileRefresh) OnProfileRefresh;
decltype(OnFrameRefresh) OnFrameRefresh;
decltype(OnProfileNameRefresh) OnProfileNameRefresh;
decltype(OnShowCurrentLeaderBoard) OnShowCurrentLeaderBoard;
decltype(OnHideCurrentLeaderBoard) OnHideCurrentLeaderBoard;

decltype(OnChestKeyChanged) OnChestKeyChanged;
decltype(OnTournamentPanelAnimation) OnTournamentPanelAnimation;
decltype(OnShowTournamentLoading) OnShowTournamentLoading;
decltype(OnHideTournamentLoading) OnHideTournamentLoading;
decltype(OnShowTournamentNotificationIcon) OnShowTournamentNotificationIcon;
decltype(OnRefreshReferralUI) OnRefreshReferralUI;

void CallShowPowerupNumbers() {
    ShowPowerupNumbers.Raise();
}

// Shares its name with the call above but raises another event: listeners of ShowPowerupNumbers
// hear nothing when a power-up is passed.
void CallShowPowerupNumbers(Powerups powerupType) {
    ShowPowerupUI.Raise(powerupType);
}

// Stops only a null string; one that is empty but not null, such as QString(""), still reaches the
// listeners.
void CallOnSetLocationText(const QString& newLoc) {
    if (!newLoc.isNull()) OnSetLocationText.Raise(newLoc);
}

// Stricter than the location text: isEmpty holds for a null string and for "" alike, so neither is
// announced.
void CallOnChangeEmoji(const QString& newLogo) {
    if (!newLogo.isEmpty()) OnChangeEmoji.Raise(newLogo);
}

}  // namespace nelka::EventBroker
