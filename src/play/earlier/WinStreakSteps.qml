import QtQuick
import Kit

Well {
    id: root

    property int streak: 0
    /// The wins that the earlier rewards took.
    property int winsBefore: 0

    visible: false
    height: 250
    tone: Theme.winStreak

    Title { x: 340; y: 20; width: 420; text: "بردهای پیاپی"; size: 46; tone: root.tone }
    CountdownPill { x: 30; y: 26; visible: text !== ""; height: 56; tone: root.tone; textName: "timerText" }
    ProgressBar { id: bar; x: 110; y: 136; width: 640; height: 52; value: (root.streak - root.winsBefore) / 4 }
    Repeater {
        model: 3

        Badge {
            x: bar.x + bar.width * (3 - index) / 4 - width / 2
            y: 122
            size: 80
            text: root.winsBefore + index + 1
            tone: root.streak > root.winsBefore + index ? Theme.saffron : Theme.grey
        }
    }
    RewardTile { x: 20; y: 92; size: 140; bare: true; name: "rewards/coins_3"; textName: "winStreakRewardCounter" }
}
