// The protocol's own requests about groups, held to the clans' rules. Clans are founded and changed only through the
// game's functions, which check what the plain requests cannot.

function refuseGroupRequest(_ctx: RtContext, _logger: RtLogger, _nk: RtNakama, _request: any): any {
    return refuse(Code.NotFound, "Not found.");
}

function beforeJoinGroup(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: { groupId: string }) {
    const user = userOf(nk, ctx.userId as string);
    if (checkJoin(nk, request.groupId, user) && roleOf(nk, request.groupId, user.userId) === Applicant) {
        nk.groupUserLeave(request.groupId, user.userId, user.username);  // an applicant of a clan opened since
    }
    return request;
}

function afterJoinGroup(ctx: RtContext, _logger: RtLogger, nk: RtNakama, _result: any, request: { groupId: string }) {
    finishJoin(nk, request.groupId, userOf(nk, ctx.userId as string));
}

function beforeLeaveGroup(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: { groupId: string }) {
    if (isUuid(request.groupId)) checkLeave(nk, request.groupId, ctx.userId as string);
    return request;
}

function beforeDeleteGroup(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: { groupId: string }) {
    deleteClan(nk, request.groupId, ctx.userId as string);
    return request;
}

function beforeAddGroupUsers(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: GroupUsersRequest) {
    requireOfficer(nk, request.groupId, ctx.userId as string);
    (request.userIds || []).forEach(function (userId) {
        if (checkAccept(nk, request.groupId, userId)) acceptApplication(nk, request.groupId, userId);
    });
    return request;
}

function afterAddGroupUsers(_ctx: RtContext, _logger: RtLogger, nk: RtNakama, _result: any,
                            request: GroupUsersRequest) {
    (request.userIds || []).forEach(function (userId) {
        finishAccept(nk, request.groupId, userId);
    });
}

/** Carries the kicks out itself, with what they end; the runtime's own pass then finds nobody left to kick. */
function beforeKickGroupUsers(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: GroupUsersRequest) {
    const officerId = ctx.userId as string;
    const officerRole = requireOfficer(nk, request.groupId, officerId);
    (request.userIds || []).forEach(function (userId) {
        kick(nk, request.groupId, officerId, officerRole, userId);
    });
    return request;
}

/** An application is answered by admitting it, never by a promotion. */
function beforePromoteGroupUsers(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: GroupUsersRequest) {
    requireOfficer(nk, request.groupId, ctx.userId as string);
    (request.userIds || []).forEach(function (userId) {
        requireInput(!isUuid(userId) || roleOf(nk, request.groupId, userId) !== Applicant,
                     "An application is answered by admitting it.");
    });
    return request;
}

function beforeDemoteGroupUsers(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: GroupUsersRequest) {
    requireOfficer(nk, request.groupId, ctx.userId as string);
    return request;
}

function beforeDeleteAccount(ctx: RtContext, _logger: RtLogger, nk: RtNakama, request: any) {
    forgetPlayer(nk, ctx.userId as string);
    return request;
}
