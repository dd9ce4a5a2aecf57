import QtQuick
import Engine
import Kit

/// A glossy block with a thick lower edge: the body of every button, badge and tag.
SlabBody {
    tone: Theme.green
}
