/*
 * Shows the intro of a restore and then its progress. Each report sets a new text and starts a
 * fill that moves the bar towards its target frame by frame.
 */
#include "home/restore/Panel_RestorationLoading.h"

#include "platform/os/Os.h"

namespace nelka {
namespace {

constexpr double fillPerFrame = 0.1;

}  // namespace

Panel_RestorationLoading::Panel_RestorationLoading() {
    Child<Button>("quitButton").OnClick(*this, Os::QuitApp);
}

Task Panel_RestorationLoading::PlayIntro() {
    nelka.Play("Smile");
    co_await Animator(node).Play("Intro");
    nelka.Play("Normal");
    Child<Node>("dialogueBox").SetActive(true);
    progressBar.SetActive(true);
}

void Panel_RestorationLoading::SetRestorationLoadingProgress(const QString& info, double current, double max) {
    progressInfoText.SetText(Extention::ToFixFarsi(info));
    // `filled` outlives the task, so a new fill goes on from where the bar stands.
    filling = Fill(current, max);
}

Task Panel_RestorationLoading::Fill(double target, double max) {
    // The body runs at least once, so a target already reached, such as 0, still draws the bar and
    // its percentage.
    do {
        // With a max of 4, going from 1 to 2 takes about ten frames and moves the bar from 25% to
        // 50%.
        filled = std::min(filled + fillPerFrame, target);
        // A restore of a single room reports a max of 0. The bar is then full, and nothing is
        // divided by zero.
        progressBar.SetValue(max > 0 ? filled / max : 1);
        As<Label>(progressBar).SetText(Extention::ToFixFarsi(QString("%1%").arg(int(progressBar.Value() * 100))));
        co_await NextFrame();
    } while (filled < target);
}

}  // namespace nelka
