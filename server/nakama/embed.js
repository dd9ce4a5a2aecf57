// Makes the module's one file: the content it needs, then the compiled module.
// node embed.js CONTENT_FOLDER COMPILED_MODULE OUTPUT
"use strict";
const fs = require("fs");
const path = require("path");

const [contentFolder, compiled, output] = process.argv.slice(2);
const server = path.join(contentFolder, "server");

function readJson(file) {
    return JSON.parse(fs.readFileSync(file, "utf8"));
}

/** storage/COLLECTION/KEY.json → {COLLECTION: {KEY: value}} */
function publicObjects() {
    const folder = path.join(server, "storage");
    const objects = {};
    for (const collection of fs.readdirSync(folder).sort()) {
        objects[collection] = {};
        for (const file of fs.readdirSync(path.join(folder, collection)).sort()) {
            if (file.endsWith(".json")) {
                objects[collection][file.slice(0, -".json".length)] = readJson(path.join(folder, collection, file));
            }
        }
    }
    return objects;
}

const content = {
    storage: publicObjects(),
    giftCodes: readJson(path.join(server, "gift_codes.json")),
    rankings: readJson(path.join(server, "rankings.json")),
};
const header = "// Built from the game's content and server/nakama/src: edit those, not this.\n";
fs.writeFileSync(output, header + "var NELKA_CONTENT = " + JSON.stringify(content) + ";\n" +
                 fs.readFileSync(compiled, "utf8"));
