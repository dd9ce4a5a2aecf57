/*
 * Turns added choices into buttons: the first inView at once, the rest through a queue that one
 * task empties over later frames, in the order of adding. With inView at 9 and 20 choices, 9 come
 * at once, then 6, then 5.
 */
#include "social/clans/ChoicePopup.h"

namespace nelka {
namespace {

constexpr int madeInAFrame = 6;

}  // namespace

ChoicePopup::ChoicePopup(int inView) : inView(inView) {
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void ChoicePopup::AddChoice(const QString& templateName, const QVariantMap& look, std::function<void()> choose) {
    Choice choice{templateName, look, std::move(choose)};
    // madeCount never falls, so once it reaches inView every later choice queues and cannot
    // overtake those already waiting.
    if (madeCount < inView) return Make(choice);
    waiting.push_back(std::move(choice));
    if (!making.IsRunning()) making = MakeTheRest();
}

void ChoicePopup::Make(const Choice& choice) {
    const Node button = Node::Instantiate(choice.templateName, choices.Container(), choice.look);
    // The callback is copied into the handler, because a queued choice is popped right after its
    // button is made.
    As<TapButton>(button).OnClick(*this, [this, choose = choice.choose] {
        choose();
        Close();
    });
    ++madeCount;
}

/// The popup is made in one frame and drawn in the next; the rest come after both.
Task ChoicePopup::MakeTheRest() {
    for (co_await Frames(2); !waiting.empty(); co_await NextFrame()) {
        for (int count = 0; count < madeInAFrame && !waiting.empty(); ++count) {
            Make(waiting.front());
            waiting.pop_front();
        }
    }
}

}  // namespace nelka
