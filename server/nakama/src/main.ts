// The module's entry: the runtime calls InitModule once at start-up. It finds each registered function by the name
// written here, so every registration names a global function directly.

function InitModule(ctx: RtContext, logger: RtLogger, nk: RtNakama, initializer: RtInitializer): void {
    const testClock = startClock(ctx, logger, nk);
    settleAtStart(logger, nk);
    seedPublicObjects(ctx, logger, nk);
    createAllTimeBoard(nk);

    initializer.registerRpc("time", rpcTime);
    // Only tests have test_clock. Nakama finds a registered function's name in this body's text, and only in a
    // statement of its own or of a try block at the top: so the condition is a throw that leaves the rest of the
    // block out.
    try {
        if (!testClock) throw "the test clock is off";
        initializer.registerRpc("test_clock", rpcTestClock);
    } catch (error) {
        if (testClock) throw error;
    }
    initializer.registerRpc("initialize_wallet", rpcInitializeWallet);
    initializer.registerRpc("update_wallet", rpcUpdateWallet);
    initializer.registerRpc("update_player_account", rpcUpdatePlayerAccount);
    initializer.registerRpc("report_player", rpcReportPlayer);

    initializer.registerRpc("update_leaderboard_score", rpcUpdateLeaderboardScore);
    initializer.registerRpc("update_global_leaderboard_score", rpcUpdateGlobalLeaderboardScore);
    initializer.registerRpc("update_cash_reward_tournament_score", rpcUpdateTournamentScore);
    initializer.registerRpc("get_player_tournament_data", rpcGetTournamentRecord);
    initializer.registerRpc("update_player_tournament_data", rpcUpdateTournamentRecord);
    initializer.registerBeforeListLeaderboardRecords(beforeListLeaderboard);
    initializer.registerBeforeListTournamentRecords(beforeListTournament);

    initializer.registerRpc("create_clan", rpcCreateClan);
    initializer.registerRpc("get_group_with_id", rpcGetGroupWithId);
    initializer.registerRpc("update_clan", rpcUpdateClan);
    initializer.registerRpc("join_clan", rpcJoinClan);
    initializer.registerRpc("accept_join_request", rpcAcceptJoinRequest);
    initializer.registerRpc("delete_clan_message", rpcDeleteClanMessage);
    initializer.registerBeforeCreateGroup(refuseGroupRequest);
    initializer.registerBeforeUpdateGroup(refuseGroupRequest);
    initializer.registerBeforeBanGroupUsers(refuseGroupRequest);
    initializer.registerBeforeJoinGroup(beforeJoinGroup);
    initializer.registerAfterJoinGroup(afterJoinGroup);
    initializer.registerBeforeLeaveGroup(beforeLeaveGroup);
    initializer.registerBeforeDeleteGroup(beforeDeleteGroup);
    initializer.registerBeforeAddGroupUsers(beforeAddGroupUsers);
    initializer.registerAfterAddGroupUsers(afterAddGroupUsers);
    initializer.registerBeforeKickGroupUsers(beforeKickGroupUsers);
    initializer.registerBeforePromoteGroupUsers(beforePromoteGroupUsers);
    initializer.registerBeforeDemoteGroupUsers(beforeDemoteGroupUsers);
    initializer.registerBeforeDeleteAccount(beforeDeleteAccount);

    initializer.registerRtBefore("ChannelMessageSend", beforeChannelMessageSend);
    initializer.registerRtBefore("ChannelMessageUpdate", beforeChannelMessageUpdate);
    initializer.registerRtBefore("ChannelMessageRemove", beforeChannelMessageRemove);

    initializer.registerRpc("send_heart_request", rpcSendHeartRequest);
    initializer.registerRpc("donate_heart", rpcDonateHeart);
    initializer.registerRpc("use_free_heart", rpcUseFreeHeart);

    initializer.registerRpc("gift_public_codes", rpcGiftPublicCodes);
    initializer.registerRpc("gift_verify_code", rpcGiftVerifyCode);
    initializer.registerRpc("get_referral_data", rpcGetReferralData);
    initializer.registerRpc("use_referral_code", rpcUseReferralCode);

    initializer.registerTournamentEnd(onPeriodEnd);
    initializer.registerBeforeWriteStorageObjects(beforeWriteStorage);
    logger.info("Nelka's module is loaded.");
}
