import QtQuick
import Kit

/// Running text: it wraps at its parent's width.
RtlLabel {
    width: parent ? parent.width : 0
    wrap: true
}
