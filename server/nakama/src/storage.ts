// Storage: the public objects seeded at start-up, the module's own bookkeeping, and what players may not write.

const SystemUser = "00000000-0000-0000-0000-000000000000";
const Hidden = 0;      // read and write permission: the server's alone
const OwnerOnly = 1;
const Everyone = 2;
const MaxWriteAttempts = 8;

/** The module's own objects, which no client may write, not even before the server first does. */
const ModuleCollectionPrefix = "nelka_";

function readObject(nk: RtNakama, userId: string, collection: string, key: string): RtStorageObject | null {
    const found = nk.storageRead([{ collection: collection, key: key, userId: userId }]);
    return found.length > 0 ? found[0] : null;
}

/** Several objects of one owner and collection in one read, by key; a key that is not there maps to null. */
function readObjects(nk: RtNakama, userId: string, collection: string,
                     keys: string[]): { [key: string]: RtStorageObject | null } {
    const found = nk.storageRead(keys.map(function (key) {
        return { collection: collection, key: key, userId: userId };
    }));
    const byKey: { [key: string]: RtStorageObject | null } = {};
    for (let i = 0; i < keys.length; ++i) byKey[keys[i]] = null;
    for (let i = 0; i < found.length; ++i) {
        if (found[i].collection === collection && found[i].userId === userId) byKey[found[i].key] = found[i];
    }
    return byKey;
}

function valueOf(nk: RtNakama, userId: string, collection: string, key: string): { [name: string]: any } {
    const object = readObject(nk, userId, collection, key);
    return object ? object.value : {};
}

/** "*" for an object that is not there yet: a write with it fails if another has created it meanwhile. */
function versionOf(object: RtStorageObject | null): string {
    return object ? object.version : "*";
}

/**
 * Runs `attempt` until its writes, all checked against the versions that it read, land together. A write that
 * another request changed meanwhile starts the attempt again, so that two requests can never both act on one state.
 */
function writeChecked(nk: RtNakama, attempt: () => RtStorageWrite[]): void {
    for (let tries = 1; ; ++tries) {
        const writes = attempt();
        if (writes.length === 0) return;
        try {
            nk.storageWrite(writes);
            return;
        } catch (error) {
            if (!isVersionConflict(error) || tries >= MaxWriteAttempts) throw error;
        }
    }
}

/** An address that starts with "/" names a file of the game's files host. */
function withFileAddresses(value: any, filesUrl: string): any {
    if (typeof value === "string") return value.charAt(0) === "/" && filesUrl ? filesUrl + value : value;
    if (typeof value !== "object" || value === null) return value;
    const copy: any = Array.isArray(value) ? [] : {};
    for (const name in value) {
        if (Object.prototype.hasOwnProperty.call(value, name)) copy[name] = withFileAddresses(value[name], filesUrl);
    }
    return copy;
}

/**
 * Writes each public object that the server does not have yet. One that is there is left alone: the operator may
 * have changed it in the console, and deleting it brings the seed's back at the next start.
 */
function seedPublicObjects(ctx: RtContext, logger: RtLogger, nk: RtNakama): void {
    const filesUrl = (ctx.env["NELKA_FILES_URL"] || "").replace(/\/+$/, "");
    if (!filesUrl) logger.warn("NELKA_FILES_URL is not set: addresses in public objects stay paths.");
    const storage = NELKA_CONTENT.storage;
    for (const collection in storage) {
        for (const key in storage[collection]) {
            if (readObject(nk, SystemUser, collection, key)) continue;
            try {
                nk.storageWrite([{ collection: collection, key: key, userId: SystemUser, version: "*",
                                   value: withFileAddresses(storage[collection][key], filesUrl),
                                   permissionRead: Everyone, permissionWrite: Hidden }]);
                logger.info("Seeded %s/%s.", collection, key);
            } catch (error) {
                if (!isVersionConflict(error)) throw error;  // another node seeded it first
            }
        }
    }
}

/** An emptied object of rewards, which may name the emptying by a token in "claim". */
function isEmptiedText(text: string | undefined): boolean {
    try {
        const value = JSON.parse(text || "");
        const members = isObject(value) ? Object.keys(value) : ["not an object"];
        return members.length === 0 || (members.length === 1 && typeof value["claim"] === "string");
    } catch (e) {
        return false;
    }
}

/**
 * Rank rewards are the server's to give: their owner takes them by emptying the object, and can add none. The token
 * stays when rewards are added (rewards.ts), and tells the game that its emptying was done.
 */
function beforeWriteStorage(_ctx: RtContext, _logger: RtLogger, _nk: RtNakama,
                            request: { objects?: { collection?: string; key?: string; value?: string }[] }) {
    const objects = request.objects || [];
    for (let i = 0; i < objects.length; ++i) {
        const collection = objects[i].collection || "";
        refuseUnless(collection.indexOf(ModuleCollectionPrefix) !== 0, Code.BadInput,
                     "Storage write rejected - permission denied.");
        refuseUnless(collection !== "unclaimed_rewards" || isEmptiedText(objects[i].value), Code.BadInput,
                     "Storage write rejected - permission denied.");
    }
    return request;
}
