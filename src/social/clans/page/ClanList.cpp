/*
 * Loads clans from the server into a scroll list, by name or as suggestions. Load remembers the
 * query for the retry button, and the answer goes to UpdateUI or OnFailure. The loading and
 * offline states are set just while there are no rows, so old rows stay in view until new ones
 * come.
 */
#include "social/clans/page/ClanList.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "server/NakamaManager.h"
#include "social/Toasts.h"
#include "social/clans/page/ClanProfile.h"

namespace nelka {

ClanList::ClanList(const QString& listName) : list(Child<ScrollList>(listName)) {
    // The copy keeps the argument apart from lastQuery, which Load overwrites.
    Child<TapButton>("listRetryButton").OnClick(*this, [this] { Load(QString(lastQuery)); });
}

void ClanList::Load(const QString& query) {
    lastQuery = query;
    if (!HasRows()) list.SetStatus(ScrollList::Status::Loading);
    // emplace ends the earlier Owner before the new request goes out.
    const Reply<std::vector<Group>> reply{request.emplace(), Guard([this](const auto& groups) { UpdateUI(groups); }),
                                          Guard([this] { OnFailure(); })};
    NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
    query.isEmpty() ? nakama.ListGroup(reply) : nakama.SearchGroup(query, reply);
}

void ClanList::UpdateUI(const std::vector<Group>& groups) {
    list.Clear();
    for (const Group& group : groups) Instantiate<ClanProfile>(list.Container(), group);
    list.SetStatus(groups.empty() ? ScrollList::Status::Empty : ScrollList::Status::Ready);
    list.SetOffset(0);
}

void ClanList::OnFailure() {
    if (!HasRows()) list.SetStatus(ScrollList::Status::Offline);
    Log::Error("اتصال به سرور برقرار نشد");
    ShowConnectionFailure();
}

}  // namespace nelka
