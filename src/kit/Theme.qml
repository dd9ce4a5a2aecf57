pragma Singleton
import QtQuick

/// Every colour, radius, type size and duration of the game.
QtObject {
    readonly property Tone turquoise: Tone {
        pale: "#d3f7f1"; light: "#55e6da"; main: "#14b5bf"; dark: "#0b859f"; deep: "#07546e"
    }
    readonly property Tone saffron: Tone {
        pale: "#fff0b8"; light: "#ffdf55"; main: "#ffaa17"; dark: "#d9760a"; deep: "#8a4304"
    }
    readonly property Tone pomegranate: Tone {
        pale: "#ffdcdc"; light: "#ff7a78"; main: "#ec304d"; dark: "#b5143b"; deep: "#720b2b"
    }
    readonly property Tone green: Tone {
        pale: "#e2f8c4"; light: "#a9ee4e"; main: "#4fc222"; dark: "#2d911c"; deep: "#1a5c14"
    }
    readonly property Tone emerald: Tone {
        pale: "#d2f7e0"; light: "#4fe0a0"; main: "#12ad72"; dark: "#0a7d5a"; deep: "#064a3b"
    }
    readonly property Tone blue: Tone {
        pale: "#d8eeff"; light: "#68ccff"; main: "#288df0"; dark: "#1a5fc9"; deep: "#123a8a"
    }
    readonly property Tone purple: Tone {
        pale: "#f0defe"; light: "#cf8cff"; main: "#9848ea"; dark: "#6c2abf"; deep: "#411680"
    }
    readonly property Tone orange: Tone {
        pale: "#ffe4c7"; light: "#ffb852"; main: "#fb7d1c"; dark: "#cc5210"; deep: "#822f08"
    }
    readonly property Tone rose: Tone {
        pale: "#ffe0ef"; light: "#ff9ccb"; main: "#f6529e"; dark: "#c72a7a"; deep: "#7f1450"
    }
    readonly property Tone lapis: Tone {
        pale: "#dde2ff"; light: "#6d86f5"; main: "#3b4fcb"; dark: "#2a339b"; deep: "#191c60"
    }
    readonly property Tone cream: Tone {
        pale: "#fffaf0"; light: "#fffdf6"; main: "#ffedc8"; dark: "#e3b877"; deep: "#a56f36"
    }
    readonly property Tone grey: Tone {
        pale: "#eceaea"; light: "#d6d3d6"; main: "#a9a5ad"; dark: "#817c88"; deep: "#57525f"
    }

    // Each feature wears its own colour on its button, its popups and its panel.
    readonly property Tone shop: pomegranate
    readonly property Tone offer: rose
    readonly property Tone reserve: saffron
    readonly property Tone seasonPass: purple
    readonly property Tone fishRace: blue
    readonly property Tone winStreak: orange
    readonly property Tone challenge: pomegranate
    readonly property Tone welcomeBack: rose
    readonly property Tone luckyBonus: emerald
    readonly property Tone dailyPuzzle: turquoise
    readonly property Tone goldenTile: saffron
    readonly property Tone clan: turquoise
    readonly property Tone profile: purple
    readonly property Tone leaderboard: blue
    readonly property Tone tournament: lapis
    readonly property Tone referral: purple
    readonly property Tone gift: orange
    readonly property Tone announcement: blue
    readonly property Tone hardLevel: pomegranate
    readonly property Tone superHardLevel: purple

    readonly property color ink: "#62321a"
    readonly property color softInk: "#9a6a42"
    readonly property color white: "#ffffff"
    readonly property color gold: "#ffd84a"
    readonly property color sunlight: "#ffe680"
    readonly property color good: green.dark
    readonly property color bad: pomegranate.main
    readonly property color paper: "#fff8e6"
    readonly property color paperShade: "#ffe9c0"
    readonly property color well: "#f5d9a8"
    readonly property color dim: "#cc170c2b"
    readonly property color shade: "#99200f33"
    readonly property color shadow: "#38200a10"

    readonly property string font: "Vazirmatn"
    readonly property int tiny: 28
    readonly property int small: 34
    readonly property int body: 42
    readonly property int large: 52
    readonly property int heading: 66
    readonly property int huge: 96

    readonly property int radiusSmall: 22
    readonly property int radius: 38
    readonly property int radiusLarge: 72
    readonly property int gap: 28
    readonly property int margin: 40
    readonly property int touch: 120

    readonly property int quick: 90
    readonly property int normal: 220
    readonly property int slow: 900
}
