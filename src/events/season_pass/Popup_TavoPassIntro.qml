import QtQuick
import Kit

PopupFrame {
    title: "مسیر طلایی"
    tone: Theme.seasonPass

    SeasonBanner { height: 500 }
    RtlLabel { text: "یک دور تازه شروع شد!"; size: Theme.large; color: Theme.seasonPass.dark }
    Paragraph { text: "مرحله‌ها رو ببر، تخم‌مرغ رنگی جمع کن و جایزه‌های مسیر رو یکی‌یکی باز کن." }
    Well {
        height: 200

        HStack {
            anchors.centerIn: parent

            Repeater {
                model: ["coins_3", "infinite_energy", "magnet", "chest_purple"]

                Icon { name: "rewards/" + modelData; size: 150 }
            }
        }
    }
    Button { objectName: "startButton"; text: "بزن بریم!"; pulse: true }
}
