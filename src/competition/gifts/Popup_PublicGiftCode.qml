import QtQuick
import Kit

PopupFrame {
    id: root

    property bool loading: false

    title: "هدیه"
    titleName: "headerText"
    hero: "rewards/gift_red"
    tone: Theme.gift
    closable: !loading

    Paragraph { objectName: "popupText"; visible: text !== "" }
    RewardWell { perRow: 99 }
    CodeCoupon { caption: "کد هدیه"; textName: "codeText"; tone: root.tone }
    Label { objectName: "errorText"; visible: false; color: Theme.bad }
    LoadingButton { objectName: "claimButton"; caption: "دریافت"; loading: root.loading }
}
