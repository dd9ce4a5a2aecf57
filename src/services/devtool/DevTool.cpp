/*
 * Runs the overlay's frame: opening, closing, switching pages and the controls that the pages are
 * built from. Show is the centre: it empties the page and builds the one asked for, so controls
 * live only until the next call. What the user types is kept in the object's members and outlives
 * them. While a page is open, touch is held through EventBroker and the level through an input
 * blocker; Close releases both.
 */
#include "services/devtool/DevTool.h"

#include "core/EventBroker.h"
#include "play/scene/GameManager.h"
#include "services/devtool/DevCommands.h"

namespace nelka {
namespace {

const QString blockerName = "DevTool";
constexpr int pressesToReset = 5;
constexpr double longestResetPause = 1.4;
constexpr int fallbackInfoSize = 20;

// Gives nothing for an empty text, "1.5" or a number too large for int, so callers need no check
// of their own.
std::optional<int> WholeNumber(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

InputBlockers* LevelBlockers() {
    return GameManager::Instance() ? &GameManager::Instance()->board.inputBlockers : nullptr;
}

}  // namespace

DevTool::DevTool(QString host) : testHost(std::move(host)) {
    Child<Button>("openButton").OnClick(*this, &DevTool::Open);
}

void DevTool::Open() {
    // Counted: this +1 must be matched by the -1 in Close.
    EventBroker::CallOnChangeTouch(1);
    Show(DevToolStates::Home);
}

/// A level or a stage that begins under an open page has to be held too.
void DevTool::Update() {
    InputBlockers* const blockers = LevelBlockers();
    // The check for the name keeps this from adding a blocker each frame. A board without the name
    // gets it on the next update.
    if (currentState != DevToolStates::None && blockers && !blockers->Contains(blockerName)) blockers->Add(blockerName);
}

void DevTool::Close() {
    EventBroker::CallOnChangeTouch(-1);
    if (InputBlockers* const blockers = LevelBlockers()) blockers->Remove(blockerName);
    Show(DevToolStates::None);
}

void DevTool::Show(DevToolStates state) {
    currentState = state;
    page.DestroyChildren();
    node.Set("open", state != DevToolStates::None);
    if (state != DevToolStates::None) AddButton("Close", 1, [this] { Close(); });
    switch (state) {
        // Closing the overlay is what starts the info text, so a changed size or switch takes
        // effect then.
        case DevToolStates::None: infoRefresh = RefreshInfo(); return;
        case DevToolStates::Home: return AddHomePage();
        case DevToolStates::Currencies: return AddCurrenciesPage();
        case DevToolStates::Progress: return AddProgressPage();
        case DevToolStates::Testing: return AddTestingPage();
    }
}

Button DevTool::AddButton(const QString& caption, int parts, std::function<void()> action) {
    const auto button = As<Button>(Node::Instantiate("DevButton", page, {{"text", caption}, {"parts", parts}}));
    button.SetName(caption);
    button.OnClick(*this, std::move(action));
    return button;
}

// The field keeps a reference to `text` and writes each change back, so the string must outlive
// the page. Callers pass members.
void DevTool::AddField(const QString& name, int parts, QString& text) {
    const auto field = As<TextField>(Node::Instantiate("DevField", page, {{"text", text}, {"parts", parts}}));
    field.SetName(name);
    field.OnChanged(*this, [field, &text] { text = field.Text(); });
}

void DevTool::AddNumberButton(const QString& caption, int parts, const QString& typed,
                              std::function<void(int)> action) {
    // `typed` is held by reference and read on the press: a page built with "0" still passes 250
    // if that was typed since.
    AddButton(caption, parts, [&typed, action] {
        if (const std::optional<int> number = WholeNumber(typed)) action(*number);
    });
}

Task DevTool::CountResetPress() {
    SetResetPresses(btnPressCount + 1);
    // Equality, not "at least", so a sixth press does not ask for a second deletion.
    if (btnPressCount == pressesToReset) DevCommands::ResetGame(*this);
    co_await RealSeconds(longestResetPause);
    SetResetPresses(0);
}

void DevTool::SetResetPresses(int count) {
    btnPressCount = count;
    resetButton.SetText(QString("ResetGame  %1 ").arg(std::max(pressesToReset - count, 0)));
}

Task DevTool::RefreshInfo() {
    infoLabel.SetText({});
    // "500" gives 200, "1" gives 2, and text that is no number gives 20.
    infoLabel.Set("size", std::clamp(WholeNumber(infoTextSize).value_or(fallbackInfoSize), 2, 200));
    while (showInfoLabel) {
        infoLabel.SetText(DevCommands::InfoText());
        co_await RealSeconds(0.5);
    }
}

}  // namespace nelka
