// GameLineupScreen: the lines editor of the game being played, before the game and during its breaks.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QString>

typedef unsigned short USHORT;

class GameLineupScreen : public ScreenBase
{
    Q_OBJECT

public:
    static constexpr int kScreenId = 8;

    explicit GameLineupScreen(QWidget* parent);

    void saveHistoryState() override {}

    // Opened before the game (true) or from the running game (false); decides the command buttons.
    void setPregame(bool pregame) { m_pregame = pregame; }
    bool pregame() const { return m_pregame; }

signals:
    void openGameScreen();
    void openGamePreviewScreen();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openMessageDialogLong(QString title, QString displayText, QString ok_button, QString cancel_button,
                               QString help_button);
    void openGameReportPlayerstatsScreen();
    void openRoleDialogGame(USHORT line, USHORT slot, bool special, bool goalie);
    void openTacticDialogGame(USHORT line, bool special);
    void return_from_game();

public slots:
    void updateScreen() override;

private:
    bool m_pregame = true;
};
