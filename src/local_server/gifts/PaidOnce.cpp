/*
 * Stores the token of a player's claim under its request, and compares later tokens with it.
 */
#include "local_server/gifts/PaidOnce.h"

namespace nelka::local {

void PaidOnce::Note(const QString& userId, const QString& request, const QString& token) {
    db.Execute("INSERT OR REPLACE INTO claims VALUES (?, ?, ?)", userId, request, token);
}

bool PaidOnce::IsRepeat(const QString& userId, const QString& request, const QString& token) {
    // Note() stores empty tokens as well, and two of those would otherwise match.
    if (token.isEmpty()) return false;
    auto row = db.Query("SELECT token FROM claims WHERE user_id = ? AND request = ?", userId, request);
    return row.Step() && row.Text(0) == token;
}

}  // namespace nelka::local
