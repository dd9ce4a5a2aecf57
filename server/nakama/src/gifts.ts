// Gift codes, from the content's gift_codes.json. Verifying redeems: once a player, between the dates, MaxUse times in
// all. Each player's redemption and the code's count are written together, checked, so the count never runs over.

const GiftCollection = "nelka_gifts";

function giftUses(nk: RtNakama, code: string): RtStorageObject | null {
    return readObject(nk, SystemUser, GiftCollection, code);
}

function findGiftCode(typed: string): GiftCode | null {
    const code = normalCode(typed);
    const gifts = NELKA_CONTENT.giftCodes;
    for (let i = 0; i < gifts.length; ++i) {
        if (normalCode(gifts[i].Code) === code) return gifts[i];
    }
    return null;
}

/** "Users" names only the caller: who else took a gift is nobody's business. */
function rpcGiftPublicCodes(ctx: RtContext, _logger: RtLogger, nk: RtNakama): string {
    const now = nowMillis(nk);
    const offered = NELKA_CONTENT.giftCodes.filter(function (gift) {
        return gift.Public && now <= Date.parse(gift.ExpirationDate);
    });
    return JSON.stringify(offered.map(function (gift) {
        const code = normalCode(gift.Code);
        const uses = giftUses(nk, code);
        const byCaller = readObject(nk, ctx.userId as string, GiftCollection, code) !== null;
        return {
            Users: byCaller ? [ctx.userId] : [],
            Code: gift.Code,
            ExpirationDate: timeText(Date.parse(gift.ExpirationDate)),
            StartDate: timeText(Date.parse(gift.StartDate)),
            MaxUse: gift.MaxUse,
            TimeUsed: uses ? uses.value["count"] : 0,
            RewardConfig: gift.RewardConfig,
        };
    }));
}

function rpcGiftVerifyCode(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const gift = findGiftCode(fields.text("code"));
    if (!gift) return refuse(Code.NotFound, "Gift code not found.");
    const code = normalCode(gift.Code);
    const token = fields.text("claim", MaxTokenCharacters);
    const userId = ctx.userId as string;
    const now = nowMillis(nk);
    writeChecked(nk, function () {
        const own = readObject(nk, userId, GiftCollection, code);
        if (own && isRepeatedClaim(own.value["token"], token)) return [];
        refuseUnless(Date.parse(gift.StartDate) <= now && now <= Date.parse(gift.ExpirationDate), Code.NotNow,
                     "Gift code is not valid now.");
        refuseUnless(!own, Code.NotNow, "You have already used this gift code.");
        const uses = giftUses(nk, code);
        const count = uses ? uses.value["count"] : 0;
        refuseUnless(count < gift.MaxUse, Code.NotNow, "Gift code is used up.");
        return [{ collection: GiftCollection, key: code, userId: userId, version: "*", value: { token: token },
                  permissionRead: Hidden, permissionWrite: Hidden },
                { collection: GiftCollection, key: code, userId: SystemUser, version: versionOf(uses),
                  value: { count: count + 1 }, permissionRead: Hidden, permissionWrite: Hidden }];
    });
    return JSON.stringify(gift.RewardConfig);
}
