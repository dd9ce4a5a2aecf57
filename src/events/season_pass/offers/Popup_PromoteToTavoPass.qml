import QtQuick
import Kit

PopupFrame {
    title: "مسیر طلایی"
    tone: Theme.seasonPass

    SeasonBanner {}
    PassOfferCard {}
    RtlLabel { text: "اشتراک تا پایان همین دور فعاله"; size: Theme.small; color: Theme.softInk }
}
