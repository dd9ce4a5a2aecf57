// The parts of the game server's JavaScript runtime that this module uses, as it hands them to InitModule and to
// every function. Times that it gives are Unix seconds.

interface RtContext {
    env: { [key: string]: string };
    /** Empty when the caller is the server itself, with the runtime's http key. */
    userId?: string;
    username?: string;
}

interface RtLogger {
    info(format: string, ...args: any[]): void;
    warn(format: string, ...args: any[]): void;
    error(format: string, ...args: any[]): void;
}

interface RtUser {
    userId: string;
    username: string;
    displayName: string;
    avatarUrl: string;
    langTag: string;
    location: string;
    timezone: string;
    metadata: { [key: string]: any };
    createTime: number;
    updateTime: number;
}

interface RtAccount {
    user: RtUser;
    wallet: { [currency: string]: number };
}

interface RtStorageId {
    collection: string;
    key: string;
    userId?: string;
}

interface RtStorageObject extends RtStorageId {
    userId: string;
    version: string;
    permissionRead: number;
    permissionWrite: number;
    value: { [key: string]: any };
}

interface RtStorageWrite extends RtStorageId {
    value: { [key: string]: any };
    /** "*" writes only a new object; a version writes only over that one. */
    version?: string;
    permissionRead?: number;
    permissionWrite?: number;
}

interface RtGroup {
    id: string;
    creatorId: string;
    name: string;
    description: string;
    avatarUrl: string;
    langTag: string;
    open: boolean;
    edgeCount: number;
    maxCount: number;
    createTime: number;
    updateTime: number;
    metadata: { [key: string]: any };
}

interface RtGroupUser {
    user: RtUser;
    state: number;
}

interface RtUserGroup {
    group: RtGroup;
    state: number;
}

interface RtRecord {
    ownerId: string;
    username: string;
    score: number;
    subscore: number;
    rank: number;
    expiryTime: number;
}

interface RtRecordList {
    records?: RtRecord[];
    nextCursor?: string;
}

interface RtMessageAck {
    channelId: string;
    messageId: string;
}

interface RtNotification {
    userId: string;
    subject: string;
    content: { [key: string]: any };
    code: number;
    senderId?: string;
    persistent?: boolean;
}

interface RtNakama {
    accountGetId(userId: string): RtAccount;
    accountUpdateId(userId: string, username: string | null, displayName: string | null, timezone: string | null,
                    location: string | null, language: string | null, avatarUrl: string | null,
                    metadata: { [key: string]: any } | null): void;
    usersGetId(userIds: string[]): RtUser[];
    walletUpdate(userId: string, changeset: { [currency: string]: number }, metadata: { [key: string]: any },
                 updateLedger: boolean): void;

    storageRead(ids: RtStorageId[]): RtStorageObject[];
    storageWrite(objects: RtStorageWrite[]): { version: string }[];
    storageDelete(ids: RtStorageId[]): void;

    leaderboardCreate(id: string, authoritative: boolean, sortOrder: string, operator: string,
                      resetSchedule: string | null, metadata: { [key: string]: any } | null, enableRanks: boolean): void;
    leaderboardRecordWrite(id: string, ownerId: string, username: string, score: number, subscore: number,
                           metadata: { [key: string]: any }, operator: string): RtRecord;
    leaderboardRecordsList(id: string, owners: string[], limit: number, cursor: string,
                           expiry: number): RtRecordList;
    tournamentCreate(id: string, authoritative: boolean, sortOrder: string, operator: string, duration: number,
                     resetSchedule: string | null, metadata: { [key: string]: any } | null, title: string,
                     description: string, category: number, startTime: number, endTime: number, maxSize: number,
                     maxNumScore: number, joinRequired: boolean, enableRanks: boolean): void;
    tournamentRecordWrite(id: string, ownerId: string, username: string, score: number, subscore: number,
                          metadata: { [key: string]: any }, operator: string): RtRecord;

    groupCreate(userId: string, name: string, creatorId: string, langTag: string, description: string,
                avatarUrl: string, open: boolean, metadata: { [key: string]: any }, maxCount: number): RtGroup;
    groupUpdate(groupId: string, userId: string | null, name: string | null, creatorId: string | null,
                langTag: string | null, description: string | null, avatarUrl: string | null, open: boolean | null,
                metadata: { [key: string]: any } | null, maxCount: number | null): void;
    groupsGetId(groupIds: string[]): RtGroup[];
    groupsList(name: string, langTag: string | null, open: boolean | null, members: number | null,
               limit: number, cursor?: string): { groups?: RtGroup[] };
    groupUsersList(groupId: string, limit: number, state: number | null, cursor?: string):
        { groupUsers?: RtGroupUser[]; cursor?: string };
    userGroupsList(userId: string, limit: number, state: number | null, cursor?: string):
        { userGroups?: RtUserGroup[]; cursor?: string };
    groupUserJoin(groupId: string, userId: string, username: string): void;
    groupUserLeave(groupId: string, userId: string, username: string): void;
    groupUsersAdd(groupId: string, userIds: string[], callerId?: string): void;
    groupUsersKick(groupId: string, userIds: string[], callerId?: string): void;
    groupUsersPromote(groupId: string, userIds: string[], callerId?: string): void;

    channelMessageSend(channelId: string, content: { [key: string]: any }, senderId: string, senderUsername: string,
                       persist: boolean): RtMessageAck;
    channelMessageUpdate(channelId: string, messageId: string, content: { [key: string]: any }, senderId: string,
                         senderUsername: string, persist: boolean): RtMessageAck;
    channelMessageRemove(channelId: string, messageId: string, senderId: string, senderUsername: string,
                         persist: boolean): RtMessageAck;

    notificationsSend(notifications: RtNotification[]): void;

    sqlExec(query: string, args: any[]): { rowsAffected: number };
    sqlQuery(query: string, args: any[]): { [column: string]: any }[];

    localcacheGet(key: string): any;
    localcachePut(key: string, value: any, ttlSeconds?: number): void;
    localcacheDelete(key: string): void;
}

type RtRpc = (ctx: RtContext, logger: RtLogger, nk: RtNakama, payload: string) => string | void;
type RtBeforeHook<T> = (ctx: RtContext, logger: RtLogger, nk: RtNakama, request: T) => T;
type RtAfterHook<T> = (ctx: RtContext, logger: RtLogger, nk: RtNakama, result: any, request: T) => void;

interface RtInitializer {
    registerRpc(id: string, fn: RtRpc): void;
    registerRtBefore(message: string, fn: RtBeforeHook<any>): void;
    registerBeforeCreateGroup(fn: RtBeforeHook<any>): void;
    registerBeforeUpdateGroup(fn: RtBeforeHook<any>): void;
    registerBeforeBanGroupUsers(fn: RtBeforeHook<any>): void;
    registerBeforeJoinGroup(fn: RtBeforeHook<{ groupId: string }>): void;
    registerAfterJoinGroup(fn: RtAfterHook<{ groupId: string }>): void;
    registerBeforeLeaveGroup(fn: RtBeforeHook<{ groupId: string }>): void;
    registerBeforeDeleteGroup(fn: RtBeforeHook<{ groupId: string }>): void;
    registerBeforeAddGroupUsers(fn: RtBeforeHook<GroupUsersRequest>): void;
    registerAfterAddGroupUsers(fn: RtAfterHook<GroupUsersRequest>): void;
    registerBeforeKickGroupUsers(fn: RtBeforeHook<GroupUsersRequest>): void;
    registerAfterKickGroupUsers(fn: RtAfterHook<GroupUsersRequest>): void;
    registerBeforePromoteGroupUsers(fn: RtBeforeHook<GroupUsersRequest>): void;
    registerBeforeDemoteGroupUsers(fn: RtBeforeHook<GroupUsersRequest>): void;
    registerBeforeDeleteAccount(fn: RtBeforeHook<any>): void;
    registerBeforeWriteStorageObjects(fn: RtBeforeHook<{ objects?: { collection?: string; key?: string; value?: string }[] }>): void;
    registerBeforeListLeaderboardRecords(fn: RtBeforeHook<BoardListRequest>): void;
    registerBeforeListTournamentRecords(fn: RtBeforeHook<TournamentListRequest>): void;
    registerTournamentEnd(fn: (ctx: RtContext, logger: RtLogger, nk: RtNakama, tournament: any, end: number,
                               reset: number) => void): void;
}

interface GroupUsersRequest {
    groupId: string;
    userIds: string[];
}

interface BoardListRequest {
    leaderboardId: string;
    expiry?: any;
}

interface TournamentListRequest {
    tournamentId: string;
    expiry?: any;
}

/** The content that the build embeds: the public objects, the gift codes and the rankings' calendar. */
declare var NELKA_CONTENT: {
    storage: { [collection: string]: { [key: string]: { [member: string]: any } } };
    giftCodes: GiftCode[];
    rankings: { firstTournamentStart: string; tournamentDays: number; daysShownAsEnded: number;
                daysShownAsUpcoming: number };
};

interface GiftCode {
    Code: string;
    Public: boolean;
    StartDate: string;
    ExpirationDate: string;
    MaxUse: number;
    RewardConfig: { [key: string]: any };
}
