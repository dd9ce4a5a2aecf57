import QtQuick
import Kit

Well {
    id: root

    property int streak: 0
    /// The wins that the earlier rewards took.
    property int winsBefore: 0

    visible: false
    height: 290
    tone: Theme.winStreak

    Title { x: 400; y: 22; width: 360; text: "بردهای پیاپی"; size: 46; tone: root.tone }
    CountdownPill { x: 30; y: 30; visible: text !== ""; height: 60; tone: root.tone; textName: "timerText" }
    ProgressBar { id: bar; x: 120; y: 164; width: 630; height: 56; tone: Theme.saffron; trackTone: root.tone; value: (root.streak - root.winsBefore) / 4 }
    Repeater {
        model: 3

        StreakFlame {
            x: bar.x + bar.width * (3 - index) / 4 - width / 2
            y: 110
            size: 140
            text: root.winsBefore + index + 1
            lit: root.streak > root.winsBefore + index ? 1 : 0
        }
    }
    RewardTile { x: 24; y: 110; size: 156; bare: true; name: "rewards/coins_3"; textName: "winStreakRewardCounter" }
}
