import QtQuick
import Kit

PopupFrame {
    title: "مسیر طلایی"
    tone: Theme.seasonPass
    bodyWidth: 1010

    SeasonBanner { width: 870 }
    HStack {
        spacing: 20

        PassOfferCard { width: 425; height: premiumCard.height }
        PassOfferCard { id: premiumCard; width: 425; premium: true }
    }
    RtlLabel { text: "اشتراک تا پایان همین دور فعاله"; size: Theme.small; color: Theme.softInk }
}
