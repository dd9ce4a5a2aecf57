/*
 * Holds small, mostly independent pieces for trying out one engine or server feature each: images,
 * input, the camera, requests, countdowns and event tracking. Two of them form a pair: Trigger
 * raises a stage change through EventBroker, and Listner logs it. Several do their work in the
 * constructor, so creating them is enough to run the test.
 */
#include "services/devtool/test_scene/TestComponents.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/content/MediaCache.h"
#include "core/time/CountDown.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "platform/os/Os.h"
#include "platform/store/DataFolder.h"
#include "server/RequestHandler.h"
#include "services/analytics/BIManager.h"

namespace nelka::devtest {

SpriteMerger::SpriteMerger(const std::vector<QImage>& spritesToMerge) {
    node.SetName("New Sprite");
    Self<Image>().SetImage(Merge(spritesToMerge));
}

QImage SpriteMerger::Merge(const std::vector<QImage>& spritesToMerge) {
    QImage merged(500, 500, QImage::Format_ARGB32);
    // A new QImage has undefined contents, so it must be cleared before sprites are laid on it.
    merged.fill(qRgba(255, 255, 255, 0));
    for (const QImage& sprite : spritesToMerge) {
        // Sprites are aligned at the top left and cut to the canvas: one of 600 by 300 contributes
        // 500 by 300.
        const QSize size = sprite.size().boundedTo(merged.size());
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                // Later sprites win. A half-transparent pixel replaces the one below instead of
                // blending with it; only fully transparent ones let it show.
                if (const QColor pixel = sprite.pixelColor(x, y); pixel.alpha() > 0) merged.setPixelColor(x, y, pixel);
            }
        }
    }
    return merged;
}

void ButtonChanger::OnObjectFClicked() const {
    // `roomCount` counts from 1: 3 shows rooms[2] and hides the others, and 0 hides them all.
    for (int index = 0; index < std::ssize(rooms); ++index) rooms[size_t(index)].SetActive(index + 1 == roomCount);
}

Listner::Listner() {
    EventBroker::ChangeStage.Add(*this, [](const QString& stage) { Log::Info(stage); });
}

void Trigger::Update() {
    if (Input::KeyPressed(Qt::Key_E)) EventBroker::CallChangeStage("TestStage");
}

void TesrCamera::SaveCameraView() const {
    const QString fileName = "cameracapture.png";
    if (MediaCache::SaveImage(cam.Render(Display::Size().toSize()), fileName)) Log::Info(DataFolder::PathOf(fileName));
}

TestServer::TestServer(const QString& host) {
    if (host.isEmpty()) return;
    // The host is captured by copy, because the constructor's reference may be gone when the
    // delayed call runs.
    After(2, [this, host] {
        const std::map<QString, QString> signupData{{"", ""}, {"device_id", Os::DeviceId()}};
        const auto log = [](const RequestHandler::RequestResult& answer) {
            answer.Error ? Log::Warning(answer.Error->message) : Log::Info(answer.Result);
        };
        // The leading slash replaces any path that the host carries.
        const QString url = QUrl(host).resolved(QUrl("/signup")).toString();
        RequestHandler::PostRest(*this, url, ToJsonText(signupData), log);
    });
}

DoubllingRewardUiTest::DoubllingRewardUiTest(const RtlLabel& timerText, const Node& button) {
    // Captures copies of the label and the button, since the countdown ends after the constructor
    // has returned.
    CountDownTo(*this, timerText, ServiceLocator::Find<MultiplyingRewardManager>().GetFinishDate(), [=] {
        timerText.SetText("00:00:00");
        button.SetActive(true);
    });
}

Cube::Cube() {
    ServiceLocator::Find<BIManager>().TrackAdTraceEvent("test_event");
}

}  // namespace nelka::devtest
