// FilterDialog: edits the program-wide player-list filter that the player-list screens list their players through.
#pragma once

#include "ui/dialogs/base_dialog.h"

class QAction;
class QPushButton;
struct FilterDialogValues;

class FilterDialog : public BaseDialog
{
    Q_OBJECT

public:
    // BaseScreen passes the title "FILTER", an empty text and the texts "SAVE" and "CANCEL".
    FilterDialog(QWidget* parent, QString title, QString text, QString ok_button, QString cancel_button);

signals:
    // Declared for the opener's connections; the dialog never emits them.
    void ReloadUpperArea();
    void OpenProgressBar(int steps);
    void CloseProgressBar();
    void UpdateProgressBar(int step, QString caption);
    void updateMainScreen();

public slots:
    // A league of the menu (or "All Leagues"): into the filter at once.
    void SelectLeague(QAction* action);
    void okReactionSlot() override;
    // RESET: the filter's defaults at once, shown in the boxes.
    void resetFilter();
    // Every box from the filter, and the league button's text.
    void updateDialog();

private:
    void buildLeagueMenu();
    void showValues(const FilterDialogValues& values);

    QPushButton* m_leagueButton = nullptr;
};
