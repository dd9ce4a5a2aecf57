#include "competition/tournament/panel/TournamentQuestList.h"

#include "competition/tournament/panel/Panel_Tournament_Quest.h"
#include "competition/tournament/quests/ProgressionQuestManager.h"
#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"

namespace nelka {
namespace {

constexpr double secondsBetweenRows = 0.05;
constexpr double claimedSeconds = 1.2;

}  // namespace

void TournamentQuestList::SetupQuests() {
    const std::vector<ActiveQuest> quests = progression.Quests();
    allDoneNotice.SetActive(ProgressionQuestManager::HoldsAllKeys() && quests.empty());
    PopInRows(quests);
}

/// Each row is made as it springs up, one after the other, so that the panel opens without them.
Task TournamentQuestList::PopInRows(std::vector<ActiveQuest> quests) {
    for (const ActiveQuest& quest : quests) {
        co_await Seconds(secondsBetweenRows);
        AddRow(quest, int(rows.size())).PopIn(0);
    }
}

TournamentQuestList::Row& TournamentQuestList::AddRow(const ActiveQuest& quest, int slot) {
    Row& row = Instantiate<Row>(node, quest, slot);
    row.button.OnClick(row, [this, &row] { OnQuestCompleted(row); });
    rows.push_back(&row);
    return row;
}

TournamentQuestList::Row* TournamentQuestList::RowOf(const ActiveQuest& quest) const {
    const auto row = std::ranges::find_if(rows, [&](const Row* any) { return any->quest.entry == quest.entry; });
    return row == rows.end() ? nullptr : *row;
}

void TournamentQuestList::OnQuestCompleted(Row& row) {
    const auto onPaid = row.Guard([this, &row] { Replace(&row); });
    // After a failure the button stays off until the panel is opened again.
    if (progression.CompleteQuest(row.quest.entry.QuestNumber, {onPaid, Guard(ShowClaimFailure)})) {
        row.button.SetInteractable(false);
    }
}

Task TournamentQuestList::Replace(Row* row) {
    EventBroker::CallOnBlockTournamentPanelAnimation(true);
    AudioManager::Play("GEM_REWARD");
    row->ShowClaimed();
    FlyClaimedRewards(*this, row->quest.Rewards(), row->button.ScreenPosition(), targets);
    co_await Seconds(claimedSeconds);
    co_await row->SlideOut();

    const int slot = row->node.Get("slot").toInt();
    std::erase(rows, row);
    row->Destroy();
    const std::vector<ActiveQuest> quests = progression.Quests();
    for (const ActiveQuest& quest : quests) {
        if (!RowOf(quest)) co_await AddRow(quest, slot).SlideIn();
    }
    Arrange();
    EventBroker::CallOnBlockTournamentPanelAnimation(false);
}

/// Closes the gap of a quest that was not replaced, and lifts a purchase to the top.
void TournamentQuestList::Arrange() {
    int slot = 0;
    for (const ActiveQuest& quest : progression.Quests()) {
        if (Row* const row = RowOf(quest)) {
            row->MoveToSlot(slot++);
            row->UpgradeQuestNumber();
        }
    }
    allDoneNotice.SetActive(rows.empty());
}

}  // namespace nelka
