import QtQuick
import Engine
import Kit

/// A day still to come: grey.
CalendarShutDay {
    id: root

    CalendarDayNumber { day: root.day; color: Theme.grey.main }
}
