import Kit

RailButton {
    objectName: "torvikButton"
    icon: "promotion/torvik"
    text: "بازی جدید"
    tone: Theme.lapis
}
