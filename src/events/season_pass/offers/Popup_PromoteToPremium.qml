import QtQuick
import Kit

PopupFrame {
    title: "مسیر طلایی ویژه"
    tone: Theme.seasonPass

    SeasonBanner {}
    PassOfferCard { premium: true }
    RtlLabel { text: "اشتراک تا پایان همین دور فعاله"; size: Theme.small; color: Theme.softInk }
}
