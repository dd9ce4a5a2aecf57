// A player who does everything at random, on a device where everything goes wrong.

#include "core/overlay/ClientCoordinator.h"
#include "core/saving/UnsavedNotice.h"
#include "core/startup/GameInitializer.h"
#include "drive/BoardPlayer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "engine/Time.h"
#include "home/menu/MenuPort.h"
#include "play/scene/GameManager.h"

namespace nelka::drive {
namespace {

constexpr int actionsBetweenHomecomings = 400;
constexpr size_t rememberedActions = 25;

class Monkey {
public:
    Monkey(Driver& game, uint64_t seed) : game(game), dice(seed) {}

    void Play(int actionCount) {
        try {
            for (int done = 1; done <= actionCount; ++done) {
                Act();
                if (done % actionsBetweenHomecomings == 0 || done == actionCount) ComeHome();
            }
        } catch (const Failure& failure) {
            throw Failure(failure.Reason() + "\nthe last actions:\n  " + history.join("\n  "));
        }
    }

    Json ScreensSeen() const { return ToJson(screensSeen); }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    void Act() {
        static constexpr Habit habits[] = {
            {539, &Monkey::TapAButton},  {170, &Monkey::TapATile},  {70, &Monkey::TapAnywhere},
            {50, &Monkey::Drag},         {50, &Monkey::PressBack},  {30, &Monkey::Linger},
            {20, &Monkey::Type},         {12, &Monkey::LoseFocus},  {10, &Monkey::WinTheLevel},
            {10, &Monkey::SteerTheShop}, {8, &Monkey::BreakServer}, {6, &Monkey::JumpClock},
            {3, &Monkey::Restart},       {10, &Monkey::Look},       {6, &Monkey::LoseTheLevel},
            {3, &Monkey::FillTheDisk},   {3, &Monkey::MoveTheZone},
        };
        int roll = dice.Range(0, 1000);
        const Habit* habit = habits;
        while ((roll -= habit->weight) >= 0) ++habit;
        (this->*habit->act)();
        // Mostly faster than the animations, which is where double taps and races hide.
        game.Wait(dice.Pick(std::array{0.0, 0.0, 0.05, 0.15, 0.4, 0.7}));
        if (const Overlay* const overlay = ShownOverlay()) ++screensSeen[ClassName(*overlay)];
    }

    void Note(const QString& action) {
        const Overlay* const overlay = game.IsRunning() ? ShownOverlay() : nullptr;
        history.append(QString("%1 s  %2  %3")
                           .arg(Time::RealTime(), 0, 'f', 2)
                           .arg(action, overlay ? "on " + ClassName(*overlay) : ""));
        if (size_t(history.size()) > rememberedActions) history.removeFirst();
    }

    void Do(const QString& line) {
        Note(line);
        game.Run(line);
    }

    QString AnyPoint() {
        return QString("%1 %2").arg(dice.Range(0, 1080)).arg(dice.Range(0, int(Display::Size().height())));
    }

    void DoOneOf(const QStringList& lines) { Do(dice.Pick(lines)); }

    /// Mostly one that it has tapped least, which leads it to the screens behind the screens.
    void TapAButton() {
        const Overlay* const overlay = ShownOverlay();
        std::vector<Node> buttons = VisibleControls(overlay ? overlay->node : Display::Root());
        dice.Shuffle(buttons);
        if (dice.Chance(0.6)) {
            std::ranges::stable_sort(buttons, {}, [&](const Node& button) { return tapCounts[button.Name()]; });
        }
        const auto button = std::ranges::find_if(buttons, CanTap);
        if (button == buttons.end()) return TapAnywhere();
        ++tapCounts[button->Name()];
        Note("tap " + button->Name());
        const QPointF point = button->ScreenPosition();
        for (int taps = dice.Chance(0.1) ? 2 : 1; taps > 0; --taps) game.Tap(point);
    }

    void TapATile() {
        if (!GameManager::Instance()) return TapAButton();
        std::vector<Json> free;
        const Json board = *game.Run("board");
        std::ranges::copy_if(board["tiles"], std::back_inserter(free),
                             [](const Json& tile) { return tile["free"] == true; });
        if (free.empty()) return;
        const Json& tile = dice.Pick(free);
        Do(QString("tap %1 %2").arg(tile["x"].get<int>()).arg(tile["y"].get<int>()));
    }

    /// Whether the board takes the monkey's taps: a notice that the disk is full stands over it, taking them.
    static bool IsInPlay() {
        const GameManager* const level = GameManager::Instance();
        return level && level->currentLevelState == Level::INLEVEL && ClientCoordinator::Instance()->IsIdle() &&
               !UnsavedNotice::Instance();
    }

    void LoseTheLevel() {
        if (!IsInPlay()) return;
        Note("lose the level");
        BoardPlayer player(game);
        for (int step = 0; IsInPlay() && player.TapBadly(); ++step) {
            if (step == 2000) throw Failure("the level does not end");
        }
    }

    void WinTheLevel() {
        if (!IsInPlay()) return;
        Note("win the level");
        try {
            BoardPlayer(game).Win();
        } catch (const BoardPlayer::Defeat&) {
            // What it had done before may have lost the level already.
        }
    }

    void Look() {
        Note("draw the frame");
        Display::Instance()->Draw();
    }

    void TapAnywhere() { Do("tap " + AnyPoint()); }
    void Drag() { Do("drag " + AnyPoint() + ' ' + AnyPoint()); }
    void PressBack() { Do("back"); }
    void Linger() { Do(QString("wait %1").arg(dice.Range(1, 8))); }
    void Type() {
        DoOneOf({"type سلام", "type ۰۹۱۲۳۴۵۶۷۸۹", "type NELKA", "type <b>%'\\", "type " + QString(300, u'ش')});
    }
    void SteerTheShop() {
        DoOneOf({"purchase ok", "purchase fail", "purchase ask", "ad reward", "ad close", "ad none", "ad screen"});
    }
    void BreakServer() { DoOneOf({"server down", "server up", "server up"}); }
    /// Half the times that it fills the disk it pays for something at once, so that purchases meet a full disk: what
    /// the screen sells, or else the shop's first card.
    void FillTheDisk() {
        DoOneOf({"disk full", "disk full but market", "disk room", "disk room"});
        if (!dice.Chance(0.5) || !game.IsRunning() || TapASellingButton()) return;
        const Node shop = FindNode("shopButton");
        if (!shop || !CanTap(shop)) return;
        Do("tap shopButton");
        Do("wait 1.5");
        TapASellingButton();
    }

    bool TapASellingButton() {
        static const QStringList selling{"buyButton", "purchaseButton", "priceButton", "normalButton", "premiumButton"};
        const Overlay* const overlay = ShownOverlay();
        std::vector<Node> buttons = VisibleControls(overlay ? overlay->node : Display::Root());
        std::erase_if(buttons, [](const Node& button) { return !selling.contains(button.Name()) || !CanTap(button); });
        if (buttons.empty()) return false;
        const Node button = dice.Pick(buttons);
        Do("purchase ok");
        Note("buy with " + button.Name());
        game.Tap(button.ScreenPosition());
        return true;
    }
    void MoveTheZone() {
        DoOneOf({"zone America/Adak", "zone Pacific/Kiritimati", "zone Asia/Tehran", "zone Asia/Kabul", "zone UTC"});
    }

    void LoseFocus() {
        Do("focus off");
        if (dice.Chance(0.3)) JumpClock();
        Do("focus on");
    }

    void JumpClock() {
        // One in eight sets the device's clock to another century, or puts it right again.
        if (dice.Chance(0.125))
            return DoOneOf({"clock device 2100-06-01T12:00:00", "clock device 2026-01-12T12:00:00"});
        const QString jump = dice.Pick(QStringList{"90s", "31m", "9h", "1d", "3d", "16d"});
        DoOneOf({"clock both +" + jump, "clock both +" + jump, "clock device +" + jump, "clock device -" + jump,
                 "clock server -" + jump});
    }

    void Restart() {
        DoOneOf({"kill", "kill", "quit"});
        Do("launch");
    }

    /// Whatever has happened, a patient player with a working connection must get back to the play button.
    void ComeHome() {
        // The tutorial's level cannot be left, only won.
        if (!FindNode("quitButton")) WinTheLevel();
        for (const char* line : {"disk room", "server up", "server heal", "purchase ok", "ad close", "gohome"})
            Do(line);
    }

    Driver& game;
    Random dice;
    QStringList history;
    std::map<QString, int> tapCounts;
    std::map<QString, int> screensSeen;
};

}  // namespace

/// `monkey SEED ACTIONS` prints how many actions ended on each overlay.
DRIVE_QUERY(monkey) {
    game.RequireRunning();
    Monkey monkey(game, uint64_t(words.Integer()));
    monkey.Play(words.Integer());
    return monkey.ScreensSeen();
}

}  // namespace nelka::drive
