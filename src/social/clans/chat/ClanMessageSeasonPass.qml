import QtQuick
import Kit

ChatBubble {
    tone: Theme.seasonPass
    bodyWidth: maxBodyWidth

    HStack {
        spacing: 12

        Icon { name: "season_pass/ticket_gold"; size: 100 }
        RtlLabel { width: 340; size: 38; text: "مسیر طلایی را خرید" }
        SmallButton { objectName: "buyButton"; width: 210; text: "خرید"; tone: Theme.saffron }
    }
}
