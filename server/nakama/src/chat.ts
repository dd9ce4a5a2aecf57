// The clans' chat: the rules for players' messages, and the join and life requests that the server writes in a
// player's name and looks after.

const MaxChatCharacters = 200;
const JoinRequestType = 6;
const LifeRequestType = 8;
const ClanCollection = "nelka_clan";

function channelOf(groupId: string): string {
    return "3." + groupId + "..";
}

function groupOfChannel(channelId: string): string {
    const parts = (channelId || "").split(".");
    return parts.length === 4 && parts[0] === "3" && isUuid(parts[1]) && !parts[2] && !parts[3] ? parts[1] : "";
}

/** Writes a player's request, or updates the one whose message id is given; returns the message id. */
function putRequest(nk: RtNakama, groupId: string, type: number, user: RtUser, details: { [key: string]: any },
                    messageId: string): string {
    const content = { type: type, content: JSON.stringify(details) };
    if (messageId) {
        try {
            nk.channelMessageUpdate(channelOf(groupId), messageId, content, user.userId, user.username, true);
            return messageId;
        } catch (e) {
            // removed meanwhile, by an officer: a new one takes its place
        }
    }
    return nk.channelMessageSend(channelOf(groupId), content, user.userId, user.username, true).messageId;
}

/** A message that is gone already counts as removed. */
function removeMessage(nk: RtNakama, groupId: string, messageId: string, senderId: string): boolean {
    if (!messageId) return false;
    try {
        nk.channelMessageRemove(channelOf(groupId), messageId, senderId, "", true);
        return true;
    } catch (e) {
        return false;
    }
}

/** The body of a player's message, refused when it is too long or poses as one of the server's requests. */
function checkBody(content: string): void {
    let body: any;
    try {
        body = JSON.parse(content);
    } catch (e) {
        refuse(Code.BadInput, "Message content must be a valid JSON object");
    }
    requireInput(isObject(body), "Message content must be a valid JSON object");
    const fields = new Fields(body);
    const type = fields.integer("type", 0, 255);
    requireInput(type !== JoinRequestType && type !== LifeRequestType, "Only the server writes this kind of message");
    const text = body["content"];
    requireInput(text === undefined || text === null || typeof text === "string", "Invalid value for \"content\".");
    requireInput(characterCount(text || "") <= MaxChatCharacters, "Message is too long");
}

/** A player's own requests are the server's to change and remove, not the player's. */
function requireNotARequest(nk: RtNakama, userId: string, messageId: string): void {
    const requests = valueOf(nk, userId, ClanCollection, "requests");
    const life = requests["life"];
    const joins: { [groupId: string]: string } = requests["joins"] || {};
    let isRequest = life && life.messageId === messageId;
    for (const groupId in joins) isRequest = isRequest || joins[groupId] === messageId;
    requireInput(!isRequest, "Could not find message in channel history");
}

function beforeChannelMessageSend(_ctx: RtContext, _logger: RtLogger, _nk: RtNakama, envelope: any) {
    checkBody(envelope.channelMessageSend.content);
    return envelope;
}

function beforeChannelMessageUpdate(ctx: RtContext, _logger: RtLogger, nk: RtNakama, envelope: any) {
    const update = envelope.channelMessageUpdate;
    checkBody(update.content);
    requireNotARequest(nk, ctx.userId as string, update.messageId);
    return envelope;
}

function beforeChannelMessageRemove(ctx: RtContext, _logger: RtLogger, nk: RtNakama, envelope: any) {
    requireNotARequest(nk, ctx.userId as string, envelope.channelMessageRemove.messageId);
    return envelope;
}
