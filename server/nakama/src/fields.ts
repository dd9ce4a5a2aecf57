// Checked reading of a client's JSON: an absent or null member reads as empty or zero, one of the wrong type or size
// is refused as bad input, by name.

const MaxTextCharacters = 128;
const MaxDepth = 64;

class Fields {
    constructor(readonly object: { [name: string]: any }) {
        requireInput(isObject(object), "Expected a JSON object.");
    }

    static parse(payload: string | undefined): Fields {
        if (!payload) return new Fields({});
        let value: any;
        try {
            value = JSON.parse(payload);
        } catch (e) {
            refuse(Code.BadInput, "Expected a JSON object.");
        }
        requireInput(!isDeeperThan(value, MaxDepth), "JSON is nested too deeply.");
        return new Fields(value);
    }

    has(name: string): boolean {
        return this.object[name] !== undefined && this.object[name] !== null;
    }

    text(name: string, maxCharacters: number = MaxTextCharacters): string {
        const value = this.object[name];
        if (!this.has(name)) return "";
        requireMember(typeof value === "string" && characterCount(value) <= maxCharacters && value.indexOf("\0") < 0,
                      name);
        return value;
    }

    integer(name: string, lowest: number, highest: number): number {
        const value = this.has(name) ? this.object[name] : 0;
        requireMember(typeof value === "number" && value % 1 === 0 && lowest <= value && value <= highest, name);
        return value;
    }

    flag(name: string): boolean {
        const value = this.object[name];
        requireMember(!this.has(name) || typeof value === "boolean", name);
        return value === true;
    }

    child(name: string): Fields {
        const value = this.object[name];
        requireMember(!this.has(name) || isObject(value), name);
        return new Fields(this.has(name) ? value : {});
    }

    children(name: string, maxCount: number): Fields[] {
        return this.list(name, maxCount).map(function (element) {
            requireMember(isObject(element), name);
            return new Fields(element);
        });
    }

    flags(name: string, maxCount: number): boolean[] {
        return this.list(name, maxCount).map(function (element) {
            requireMember(typeof element === "boolean", name);
            return element as boolean;
        });
    }

    private list(name: string, maxCount: number): any[] {
        const value = this.object[name];
        if (!this.has(name)) return [];
        requireMember(Array.isArray(value) && value.length <= maxCount, name);
        return value;
    }
}

function requireMember(valid: boolean, name: string): void {
    requireInput(valid, "Invalid value for \"" + name + "\".");
}

function isObject(value: any): boolean {
    return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** Stops at the limit, so that a hostile text cannot exhaust the stack. */
function isDeeperThan(value: any, levels: number): boolean {
    if (typeof value !== "object" || value === null) return false;
    if (levels === 0) return true;
    for (const name in value) {
        if (Object.prototype.hasOwnProperty.call(value, name) && isDeeperThan(value[name], levels - 1)) return true;
    }
    return false;
}

/** The length of a text as a player would count it: an emoji is one character. */
function characterCount(text: string): number {
    let count = 0;
    for (let i = 0; i < text.length; ++i) {
        const unit = text.charCodeAt(i);
        if (unit < 0xdc00 || unit > 0xdfff) ++count;
    }
    return count;
}
