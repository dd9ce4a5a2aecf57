// A rule says no by throwing a refusal: the runtime turns its code into the reply's status, as the stand-in does.

const Code = {
    BadInput: 3,
    NotFound: 5,
    Taken: 6,
    Denied: 7,
    NotNow: 9,
};

function refuse(code: number, message: string): never {
    throw { code: code, message: message };
}

function refuseUnless(condition: boolean, code: number, message: string): void {
    if (!condition) refuse(code, message);
}

function requireInput(condition: boolean, message: string): void {
    refuseUnless(condition, Code.BadInput, message);
}

/** True for an error that the runtime reports when a storage write's version no longer matches. */
function isVersionConflict(error: any): boolean {
    return /version check failed|reject/i.test(String(error && error.message ? error.message : error));
}
