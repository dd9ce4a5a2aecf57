import QtQuick
import Kit

PopupFrame {
    title: "راهنمای تورنمنت"
    tone: Theme.tournament
    spacing: 18

    InfoRow { name: "rewards/key"; text: "هر ماموریت یه کلید و کلی امتیاز داره. کلیدها صندوق‌ها رو باز می‌کنن." }
    InfoRow { name: "ui/hourglass"; text: "هر نیمه‌شب ماموریت‌ها، کلیدها و صندوق‌ها از نو شروع می‌شن." }
    InfoRow { name: "ui/fire"; text: "هر پنج روز یه سطح تازه باز می‌شه: سخت‌تر، با امتیاز بیشتر." }
    InfoRow { name: "ui/shop"; text: "خرید از فروشگاه هم امتیاز داره: هر هزار تومان، یک امتیاز." }
    InfoRow { name: "tournament/cup"; text: "بعد از پانزده روز، ده نفر اول جایزه می‌گیرن!" }
    Button { objectName: "okButton"; text: "فهمیدم!" }
}
