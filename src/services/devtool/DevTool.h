#pragma once

#include "engine/Behaviour.h"

namespace nelka {

enum class DevToolStates { None, Home, Currencies, Progress, Testing };

/// The developer overlay, in front of every scene: pages of commands that change the player's state and exercise the
/// server. It mints coins and deletes accounts, so it exists only in a run that was started with --dev.
class DevTool : public Behaviour {
public:
    /// `testHost` is where the test scene posts its sign-up; it may be empty.
    explicit DevTool(QString testHost);

private:
    void Update() override;
    void Open();
    void Close();

    void Show(DevToolStates state);
    void AddHomePage();
    void AddCurrenciesPage();
    void AddProgressPage();
    void AddTestingPage();
    void AddEventCommands();
    void AddDiagnostics();
    void AddInfoSwitch();

    // A control is one `parts`-th of the screen wide, and is named after its caption.
    Button AddButton(const QString& caption, int parts, std::function<void()> action);
    void AddField(const QString& name, int parts, QString& text);
    /// Does nothing unless `typed` is a whole number.
    void AddNumberButton(const QString& caption, int parts, const QString& typed, std::function<void(int)> action);

    Task CountResetPress();
    void SetResetPresses(int count);
    Task RefreshInfo();

    const QString testHost;
    const Node page = Child<Node>("page");
    const Label infoLabel = Child<Label>("infoLabel");
    Button resetButton;

    DevToolStates currentState = DevToolStates::None;
    bool showInfoLabel = false;
    QString infoTextSize = "25";
    QString openLevelText = "0";
    QString roomIndexText = "0";
    QString coinText = "0";
    QString dCurrencyText = "0";
    QString powerupText = "0";
    int btnPressCount = 0;
    SoleTask resetPause;
    SoleTask infoRefresh;
};

}  // namespace nelka
