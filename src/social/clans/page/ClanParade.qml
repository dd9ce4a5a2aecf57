import QtQuick
import Kit

/// Three coats of arms in light: the picture that stands for clans.
Item {
    implicitWidth: 760
    implicitHeight: 400

    Icon { anchors.centerIn: parent; name: "ui/rays"; size: 700; tint: Theme.sunlight; opacity: 0.6 }
    ClanIcon { x: 20; y: 100; size: 280; rotation: -14; picture: "clans/peacock"; color: Theme.purple.dark }
    ClanIcon { x: 460; y: 100; size: 280; rotation: 14; picture: "clans/eagle"; color: Theme.blue.light }
    ClanIcon { x: 185; size: 390; picture: "clans/lion"; color: Theme.pomegranate.main }
}
