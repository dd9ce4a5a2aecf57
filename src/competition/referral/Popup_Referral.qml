import QtQuick
import Engine
import Kit

PopupFrame {
    id: root

    /// "loading", "ready" or "failed"
    property string status: "loading"

    title: "دعوت از دوستان"
    tone: Theme.referral

    Showcase {
        height: 340
        tone: root.tone

        Item {
            anchors { fill: parent; margins: 15 }
            clip: true

            Hero { anchors.centerIn: parent; name: "gifts/invitation"; size: 210 }
            Picture { x: 480; y: -4; width: 280; height: 373; name: "characters/nelka_wave" }
            Picture { x: -10; y: -4; width: 280; height: 373; name: "characters/bahram_happy" }
        }
        Icon {
            visible: root.status === "ready"
            x: -96; size: 170; rotation: -14
            name: "gifts/balloon"

            SequentialAnimation on y {
                running: root.status === "ready"
                loops: Animation.Infinite
                NumberAnimation { from: 40; to: 14; duration: 2 * Theme.slow; easing.type: Easing.InOutSine }
                NumberAnimation { to: 40; duration: 2 * Theme.slow; easing.type: Easing.InOutSine }
            }
        }
    }
    Paragraph { text: "با اومدن هر دوست، یک جایزه بگیر!" }
    CodeCoupon {
        objectName: "referralCodeSection"
        caption: "کد معرف تو"
        textName: "referralCodeText"
        tone: root.tone
    }
    Well {
        visible: root.status !== "ready"
        height: 390

        VStack {
            anchors.centerIn: parent

            Spinner { visible: root.status === "loading" }
            Icon { visible: root.status === "failed"; name: "ui/offline"; size: 190 }
            Label { objectName: "loadingText"; color: root.status === "failed" ? Theme.bad : Theme.ink }
        }
    }
    Item {
        objectName: "progressBarSection"
        visible: root.status === "ready"
        width: 780
        height: 390

        ProgressBar { objectName: "progressBar"; x: 55; y: 282; width: 670; height: 44 }
        HStack {
            spacing: 12.5

            ReferralItem { text: "شروع" }
            ReferralItem { text: "1 دوست" }
            ReferralItem { text: "2 دوست" }
            ReferralItem { text: "3 دوست" }
            ReferralItem { text: "4 دوست" }
        }
    }
    HStack {
        Button {
            objectName: "inviteButton"
            width: submitButton.visible ? 376 : 520
            text: "دعوت کن"
            icon: "ui/share"
            interactable: root.status === "ready"
        }
        Button {
            id: submitButton
            objectName: "submitButton"
            width: 376
            text: "کد دارم"
            tone: Theme.blue
            interactable: root.status === "ready"
        }
    }
}
