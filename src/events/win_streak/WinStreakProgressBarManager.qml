import QtQuick
import Kit

Well {
    id: root

    visible: false
    height: 210
    tone: Theme.winStreak

    Title { x: 470; y: 12; width: 300; text: "بردهای پیاپی"; size: 40; tone: root.tone }
    RtlLabel { objectName: "maxScoreText"; x: 30; y: 18; size: Theme.small; color: Theme.sunlight }
    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        spacing: -6

        WinStreakProgress {}
        WinStreakProgress {}
        WinStreakProgress {}
        RewardTile { size: 112; bare: true; name: "rewards/coins_2"; textName: "rewardCounter1" }
        WinStreakProgress {}
        WinStreakProgress {}
        WinStreakProgress {}
        RewardTile { size: 112; bare: true; name: "rewards/coins_3"; textName: "rewardCounter2" }
    }
}
