/*
 * Turns the search field's text into a query for its ClanList; accepting the input and two of the
 * buttons share one handler.
 */
#include "social/clans/page/ClanTab_Search.h"

#include "core/audio/TapButton.h"
#include "social/clans/ClanRules.h"
#include "social/clans/page/ClanList.h"

namespace nelka {

ClanTab_Search::ClanTab_Search() : groupListContainer(Child<ClanList>("groupListContainer", "parentInSearch")) {
    searchInput.SetMaximumLength(ClanRules::maxNameLength);
    searchInput.OnAccepted(*this, [this] { OnSearchInputChanged(); });
    Child<TapButton>("searchButton").OnClick(*this, &ClanTab_Search::OnSearchInputChanged);
    Child<TapButton>("showButton").OnClick(*this, &ClanTab_Search::OnSearchInputChanged);
    Child<TapButton>("clearButton").OnClick(*this, &ClanTab_Search::CloseGroupList);
}

void ClanTab_Search::OnSearchInputChanged() {
    // Set before the answer comes, so that the list's own loading state is in view.
    node.Set("showsResults", true);
    groupListContainer.Load(searchInput.Text());
}

void ClanTab_Search::CloseGroupList() {
    searchInput.SetText({});
    // The rows are hidden and not cleared; they stay until a later search replaces them.
    node.Set("showsResults", false);
}

}  // namespace nelka
