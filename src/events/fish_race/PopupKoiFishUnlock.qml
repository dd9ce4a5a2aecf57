import QtQuick
import Engine
import Kit

PopupFrame {
    title: "رقابت ماهی قرمز"
    tone: Theme.fishRace
    hero: "fish_race/bowl"
    heroSize: 440

    Item {
        width: 780
        height: 450

        Pool { objectName: "pool"; width: 780; height: 420; rim: 60 }
        Goldfish { x: 500; y: 70; scale: 0.85; color: Theme.gold; pace: 1.2 }
        Goldfish { x: 440; y: 210; scale: 0.85; color: Theme.rose.light; pace: 0.9 }
        Goldfish { x: 170; y: 130; scale: 1.4 }
        CountdownPill { objectName: "timerText"; x: 225; y: 376; tone: Theme.fishRace }
    }
    Paragraph { text: "زودتر از چهار رقیبت ده مرحله رو ببر و جایزه‌ی بزرگ حوض رو بگیر!" }
    Button { objectName: "startButton"; text: "بزن بریم!"; pulse: true }
}
