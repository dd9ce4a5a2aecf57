import QtQuick
import Engine
import Kit

Item {
    anchors.fill: parent

    Pressable {
        objectName: "goldenTrackButton"
        anchors.fill: parent

        Box {
            x: 170; y: 50; width: 310; height: 74; radius: 22
            color: Theme.lapis.deep
            border { width: 3; color: Theme.goldenTile.light }

            Title { objectName: "goldenTrackTimerText"; x: 12; y: 52 - height / 2; width: 286; size: Theme.tiny; tone: Theme.lapis }
        }
        ProgressBar {
            objectName: "goldenTrackProgressBar"
            x: 70; y: 16; width: 510; height: 66
            textName: "goldenTileProgressText"
            tone: Theme.goldenTile
        }
        MainMenuGoldenTileEarn { objectName: "goldenTileIcon"; x: 534; y: -2 }
        Slab {
            x: 4; y: -8; width: 116; height: 120; radius: 58; depth: 6
            tone: Theme.cream

            Item {
                objectName: "reward"
                anchors.fill: parent

                Icon { objectName: "goldenTrackRewardImage"; x: 14; y: 8; size: 88 }
                Title { objectName: "rewardAmountText"; x: -20; y: 106 - height / 2; width: 156; size: Theme.small; outline: Theme.ink }
            }
        }
    }
}
