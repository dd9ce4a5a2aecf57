// Referral codes: each player's own, made when first asked for, and the one code a player may enter.

/** Without the letters and digits that are easily taken for one another. */
const CodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
const CodeLength = 6;
const ReferralCollection = "nelka_referral";
const ReferralCodesCollection = "nelka_referral_codes";

function randomCode(): string {
    let code = "";
    while (code.length < CodeLength) code += CodeAlphabet.charAt(Math.floor(Math.random() * CodeAlphabet.length));
    return code;
}

/** A draw that another player holds already is drawn again; the code's own object makes it theirs alone. */
function ownReferralCode(nk: RtNakama, userId: string): string {
    for (;;) {
        const own = readObject(nk, userId, ReferralCollection, "code");
        if (own) return own.value["code"];
        const code = randomCode();
        try {
            nk.storageWrite([
                { collection: ReferralCodesCollection, key: code, userId: SystemUser, version: "*",
                  value: { user_id: userId }, permissionRead: Hidden, permissionWrite: Hidden },
                { collection: ReferralCollection, key: "code", userId: userId, version: "*", value: { code: code },
                  permissionRead: Hidden, permissionWrite: Hidden }]);
        } catch (error) {
            if (!isVersionConflict(error)) throw error;
        }
    }
}

function rpcGetReferralData(ctx: RtContext, _logger: RtLogger, nk: RtNakama): string {
    const userId = ctx.userId as string;
    const count = valueOf(nk, userId, ReferralCollection, "invited")["count"] || 0;
    return JSON.stringify({ referral_code: ownReferralCode(nk, userId), referred_players_number: count });
}

/** A refused code is an answer and not an error, because the player is to read the reason. */
function refusedReferral(message: string): string {
    return JSON.stringify({ accepted: false, message: message });
}

function rpcUseReferralCode(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const token = fields.text("claim", MaxTokenCharacters);
    const userId = ctx.userId as string;
    const owner = readObject(nk, SystemUser, ReferralCodesCollection, normalCode(fields.text("code")));
    if (!owner) return refusedReferral("این کد معرف وجود نداره!");
    const inviterId: string = owner.value["user_id"];
    if (inviterId === userId) return refusedReferral("نمی‌تونی کد خودت رو وارد کنی!");
    let accepted = false;
    writeChecked(nk, function () {
        const entered = readObject(nk, userId, ReferralCollection, "inviter");
        accepted = !entered || (entered.value["inviter"] === inviterId && isRepeatedClaim(entered.value["token"], token));
        if (!accepted || entered) return [];
        const invited = readObject(nk, inviterId, ReferralCollection, "invited");
        return [{ collection: ReferralCollection, key: "inviter", userId: userId, version: "*",
                  value: { inviter: inviterId, token: token }, permissionRead: Hidden, permissionWrite: Hidden },
                { collection: ReferralCollection, key: "invited", userId: inviterId, version: versionOf(invited),
                  value: { count: (invited ? invited.value["count"] : 0) + 1 }, permissionRead: Hidden,
                  permissionWrite: Hidden }];
    });
    return accepted ? JSON.stringify({ accepted: true, message: "" }) : refusedReferral("قبلاً یک کد معرف وارد کردی!");
}
