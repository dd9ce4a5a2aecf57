#pragma once

#include <set>

#include "drive/Driver.h"

namespace nelka {
struct AnalyticsEvent;
}

namespace nelka::drive {

/// Watches a journey frame by frame and keeps what a reader wants to know afterwards: where the player has been, what
/// they earned and spent, and how much was pushed at them. A warning in the log is a Failure.
class Diary : public Owner {
public:
    /// With a folder, each new sight is drawn into it.
    void Open(Driver& driver, const QString& folder);

    /// Counts something that happened.
    void Note(const QString& what) { ++seen[what]; }
    /// Draws the frame, the first time that it is called with this name.
    void Sketch(const QString& name);
    /// The overlays that came unasked, one after another, on one arrival at the home screen.
    void NoteWelcome(const QStringList& popups);
    void NoteBelongings();

    Json Report() const;

private:
    void Watch();
    void Book(const AnalyticsEvent& event);

    Driver* game = nullptr;
    QString sketchFolder;
    std::set<QString> sketched;
    QStringList logLines;
    QString lastOverlay;
    std::map<QString, int> seen;
    std::map<QString, int> ledger;
    std::map<QString, int> welcomesBySize;
    QStringList longestWelcome;
    Json belongings = Json::array();
};

}  // namespace nelka::drive
