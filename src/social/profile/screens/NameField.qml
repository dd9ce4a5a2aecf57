import QtQuick
import Kit

VStack {
    spacing: 6

    TextField {
        objectName: "userNameInputField"
        placeholder: "اسمت رو اینجا بنویس"
        maximumLength: 12
        horizontalAlignment: TextInput.AlignHCenter
    }
    RtlLabel { text: "بین 3 تا 12 حرف"; size: Theme.small; color: Theme.softInk }
}
