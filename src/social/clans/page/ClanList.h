#pragma once

#include "engine/Behaviour.h"

namespace nelka {

struct Group;

/// A list of clans from the server.
class ClanList : public Behaviour {
public:
    /// `listName` names the ScrollList in the template.
    explicit ClanList(const QString& listName);

    /// The clans whose name holds `query`, or for an empty one some suggestions. A failure leaves the rows as they are.
    void Load(const QString& query);
    void Clear() { list.Clear(); }

private:
    void UpdateUI(const std::vector<Group>& groups);
    void OnFailure();
    bool HasRows() const { return !list.Container().ChildNodes().empty(); }

    const ScrollList list;
    QString lastQuery;
    /// Owns the latest request, so that an earlier answer cannot overtake it.
    std::optional<Owner> request;
};

}  // namespace nelka
