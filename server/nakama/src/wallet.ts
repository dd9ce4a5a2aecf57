// The server's wallet is a mirror of the device's, for the operators: the game never reads it back.

const MaxWalletChanges = 200;
const MaxAmount = 2147483647;

function amount(fields: Fields, name: string): number {
    return fields.integer(name, -MaxAmount - 1, MaxAmount);
}

function saveWallet(nk: RtNakama, userId: string, coins: number, gems: number, metadata: { [key: string]: any }) {
    const stored = accountOf(nk, userId).wallet || {};
    const changes = { coin: Math.max(coins, 0) - (stored["coin"] || 0), gem: Math.max(gems, 0) - (stored["gem"] || 0) };
    nk.walletUpdate(userId, changes, metadata, false);
}

/** Sets the balances instead of adding to them, because a restored account initializes its wallet again. */
function rpcInitializeWallet(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const balances = fields.child("Changeset");
    saveWallet(nk, ctx.userId as string, amount(balances, "coin"), amount(balances, "gem"), fields.child("MetaData").object);
    return "{}";
}

/**
 * The balances that come with the changes have the last word: the device does not log every change, and sends a log
 * again when the answer to it was lost.
 */
function rpcUpdateWallet(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const changes = fields.children("WalletDatas", MaxWalletChanges);
    const stored = accountOf(nk, ctx.userId as string).wallet || {};
    const balance = function (currency: string, reported: string): number {
        let sum = stored[currency] || 0;
        for (let i = 0; i < changes.length; ++i) sum += amount(changes[i].child("Changeset"), currency);
        return fields.has(reported) ? amount(fields, reported) : sum;
    };
    saveWallet(nk, ctx.userId as string, balance("coin", "CurrentCoinCount"), balance("gem", "CurrentGemCount"), {});
    return "{}";
}
