// The server's wallet is a mirror of the device's, for the operators: the game never reads it back.

const MaxWalletChanges = 200;
const MaxAmount = 2147483647;

function amount(fields: Fields, name: string): number {
    return fields.integer(name, -MaxAmount - 1, MaxAmount);
}

/**
 * Sets the coins and gems in one statement: to the balance reported, or else to the stored one plus the changes.
 * Reading the balance first and adding the difference would let two calls at once both add theirs, and would cost the
 * database two more round trips. Other currencies stay as they are. Neither balance goes below zero.
 */
function saveWallet(nk: RtNakama, userId: string, coins: Balance, gems: Balance): void {
    const written = nk.sqlExec(
        "UPDATE users SET wallet = wallet || jsonb_build_object(" +
        "'coin', GREATEST(COALESCE($2::bigint, COALESCE((wallet->>'coin')::bigint, 0) + $3::bigint), 0), " +
        "'gem', GREATEST(COALESCE($4::bigint, COALESCE((wallet->>'gem')::bigint, 0) + $5::bigint), 0)), " +
        "update_time = now() WHERE id = $1",
        [userId, coins.reported, coins.added, gems.reported, gems.added]);
    refuseUnless(written.rowsAffected > 0, Code.NotFound, "User account not found.");
}

/** A balance as the device reports it, or else by the changes to add to the stored one. */
interface Balance {
    reported: number | null;
    added: number;
}

/** Sets the balances instead of adding to them, because a restored account initializes its wallet again. */
function rpcInitializeWallet(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const balances = fields.child("Changeset");
    fields.child("MetaData");  // refused unless an object, as ever, though a mirror keeps no log to write it to
    saveWallet(nk, ctx.userId as string, { reported: amount(balances, "coin"), added: 0 },
               { reported: amount(balances, "gem"), added: 0 });
    return "{}";
}

/**
 * The balances that come with the changes have the last word: the device does not log every change, and sends a log
 * again when the answer to it was lost.
 */
function rpcUpdateWallet(ctx: RtContext, _logger: RtLogger, nk: RtNakama, payload: string): string {
    const fields = Fields.parse(payload);
    const changes = fields.children("WalletDatas", MaxWalletChanges).map(function (change) {
        return change.child("Changeset");
    });
    const balance = function (currency: string, reported: string): Balance {
        let sum = 0;
        for (let i = 0; i < changes.length; ++i) sum += amount(changes[i], currency);
        return { reported: fields.has(reported) ? amount(fields, reported) : null, added: sum };
    };
    saveWallet(nk, ctx.userId as string, balance("coin", "CurrentCoinCount"), balance("gem", "CurrentGemCount"));
    return "{}";
}
