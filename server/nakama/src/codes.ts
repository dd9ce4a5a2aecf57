// Typed gift and referral codes, and the tokens that make a claim pay once.

/** A code as it is compared: without blanks and direction marks, in capitals, with Latin digits. */
function normalCode(typed: string): string {
    let code = "";
    for (let i = 0; i < typed.length; ++i) {
        const c = typed.charAt(i);
        const unit = typed.charCodeAt(i);
        if (unit >= 0x06f0 && unit <= 0x06f9) {
            code += String(unit - 0x06f0);  // Persian digits
        } else if (unit >= 0x0660 && unit <= 0x0669) {
            code += String(unit - 0x0660);  // Arabic-Indic digits
        } else if (!/\s/.test(c) && !isFormatCharacter(unit)) {
            code += c.toUpperCase();
        }
    }
    return code;
}

/** Marks that steer the text's direction or joining, which a phone's keyboard may slip in. */
function isFormatCharacter(unit: number): boolean {
    return unit === 0x00ad || unit === 0x061c || (unit >= 0x200b && unit <= 0x200f) ||
        (unit >= 0x202a && unit <= 0x202e) || (unit >= 0x2060 && unit <= 0x2064) ||
        (unit >= 0x2066 && unit <= 0x206f) || unit === 0xfeff;
}

/**
 * A claim that pays once carries a token, which the device keeps until the answer comes. Sent again with the token of
 * the claim that was paid, it is answered as the first time rather than told that it has claimed. True only for a
 * token that was given: a device that keeps none cannot be repeating itself.
 */
function isRepeatedClaim(paidToken: any, token: string): boolean {
    return token !== "" && paidToken === token;
}
