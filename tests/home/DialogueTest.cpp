/*
 * Drives the dialogue presenter the way a player would: lines are raised through the event broker,
 * taps on the screen move them on, and the scene nodes are read back for text, name plates and rig
 * animations. The tests share a counter that goes up whenever the end callback of a raised
 * dialogue runs. Raising and tapping both run the loop for 0.2 seconds, so checks see the state
 * after that time. The story test at the end needs no presenter and compares room stories with the
 * room files.
 */
#include "core/EventBroker.h"
#include "engine/Assets.h"
#include "home/dialogue/NewDialoguePresenter.h"
#include "support/ProfileTest.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

using enum GameCharacters;

class DialogueTest : public ProfileTest {
protected:
    // Of the given delay 0.2 seconds have already passed on return, so a longer one leaves the
    // dialogue still waiting.
    void Raise(const std::vector<Dialogue>& lines, double delay = 0) {
        EventBroker::CallOnShowDialogue(
            lines, [this] { ++ends; }, delay);
        loop.Run(0.2);
    }
    void Tap() {
        screen.Tap(QPointF(540, 300));
        loop.Run(0.2);
    }
    QString Text() const { return presenter.node.Find("dialogueText").Get("text").toString(); }
    // An inactive plate gives an empty string, so a test can tell a hidden name from a shown one.
    QString NameAt(const char* place) const {
        const Node plate = presenter.node.Find(place).Find("namePlate");
        return plate.IsActive() ? plate.Get("text").toString() : "";
    }
    // Takes the first child at that place as the rig, so call it only while a character stands
    // there.
    Animator RigAt(const char* place) const {
        return Animator(presenter.node.Find(place).Find("rectTransform").ChildNodes().at(0));
    }

    TestScreen screen;
    NewDialoguePresenter& presenter = Instantiate<NewDialoguePresenter>(Display::LayerNode(Layer::Scene));
    int ends = 0;
};

TEST_F(DialogueTest, CharactersKeepTheirSidesWhileTheWordPassesBetweenThem) {
    Raise({{Zan, Emotion::Sad, Mard, "one"}, {Mard, Emotion::Angry, Zan, "two"}}, 0.3);
    EXPECT_FALSE(presenter.IsPlaying());
    // Raise has run 0.2 of the 0.3 seconds; this brings the total to 0.5, well past the delay.
    loop.Run(0.3);
    EXPECT_EQ(Text(), "one");
    const Animator nelka = RigAt("speakerPos"), bahram = RigAt("listnerPos");
    EXPECT_TRUE(nelka.IsPlaying("Sad"));
    EXPECT_FALSE(bahram.Get("talking").toBool());

    Tap();
    EXPECT_EQ(Text(), "two");
    // Mard speaks now, yet the plate at speakerPos keeps the name of whoever opened the dialogue:
    // places do not follow the word.
    EXPECT_EQ(NameAt("speakerPos"), "نلکا");
    EXPECT_TRUE(bahram.IsPlaying("Angry") && bahram.Get("talking").toBool());
    EXPECT_FALSE(nelka.Get("talking").toBool());
    EXPECT_EQ(ends, 0);

    Tap();
    EXPECT_FALSE(nelka || bahram);
    // The dialogue is already over here, so a tap too many must not report its end a second time.
    Tap();
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueTest, ANewSpeakerTakesTheStageOnlyAfterTheOldOneHasLeft) {
    Raise({{Zan, Emotion::Smile, None, "one"}, {Mard, Emotion::Normal, None, "two"}});
    EXPECT_EQ(NameAt("listnerPos"), "");
    Tap();
    EXPECT_TRUE(RigAt("speakerPos").IsPlaying("Exit"));
    // This tap falls while the old speaker is still leaving; it must neither skip the second line
    // nor end the dialogue.
    Tap();
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(NameAt("speakerPos"), "نلکا");

    loop.Run(1);
    EXPECT_EQ(NameAt("speakerPos"), "عمو بهرام");
    Tap();
    EXPECT_EQ(ends, 1);
}

TEST_F(DialogueTest, EveryCallerHearsOfItsEnd) {
    Raise({});
    EXPECT_EQ(ends, 1);

    Raise({{Zan, Emotion::Normal, Mard, "first"}});
    // Raised while the first dialogue is still open, so it waits for its turn. With the empty one
    // above, three callbacks are due in the end.
    Raise({{Mard, Emotion::Normal, Zan, "second"}});
    EXPECT_EQ(Text(), "first");
    Tap();
    EXPECT_EQ(Text(), "second");
    EXPECT_EQ(NameAt("speakerPos"), "عمو بهرام");
    Tap();
    EXPECT_EQ(ends, 3);
}

TEST_F(DialogueTest, BothRigsHaveEveryPartOfEveryEmotion) {
    std::vector<Dialogue> lines;
    for (const Emotion emotion : EnumValues<Emotion>()) {
        lines.push_back({Zan, emotion, Mard, "a"});
        lines.push_back({Mard, emotion, Zan, "b"});
    }
    Raise(lines);
    for (const Dialogue& line : lines) {
        // Long enough to speak and to blink; a missing picture is a fault.
        loop.Run(4);
        // Zan speaks first and so holds speakerPos for the whole dialogue, whichever of the two is
        // talking.
        EXPECT_TRUE(
            RigAt(line.speaker == Zan ? "speakerPos" : "listnerPos").IsPlaying(EnumName(line.speakerExpression)));
        Tap();
    }
}

TEST(Story, EveryRoomHasAnIntroAnOutroAndLinesForEachOfItsObjectsInOrder) {
    for (int room = 0; room < 12; ++room) {
        SCOPED_TRACE(room);
        const Stage stage = Stage::OfRoom(room);
        EXPECT_FALSE(stage.introDialogue.empty() || stage.outroDialogue.empty());

        // File numbers start at one and the folder changes after three rooms: index 2 reads
        // rooms/P_Room_03.json, index 3 server/downloads/P_Room_04.json.
        const QString folder = room < 3 ? "rooms" : "server/downloads";
        const Json objects = LoadContent<Json>(folder + QString::asprintf("/P_Room_%02d.json", room + 1)).at("objects");
        // The loop below uses one index for both lists, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(stage.questDialogues.size(), objects.size());
        for (int index = 0; index < std::ssize(objects); ++index) {
            EXPECT_EQ(stage.questDialogues[index].questInfo, objects[index].at("nameToSave").get<QString>());
            EXPECT_FALSE(stage.LinesOfObject(index).empty());
        }
    }
    EXPECT_FALSE(Stage::OfTutorial().introDialogue.empty());
    // Index 12 lies just past the twelve rooms, 0 to 11, and has to give no lines rather than
    // fail.
    EXPECT_TRUE(Stage::OfRoom(12).LinesOfObject(0).empty());
}

}  // namespace
}  // namespace nelka
