// GoaliesBox: the live game's two goalies in net, home on the left and away on the right, or "Empty Net".
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

class CPlayer;
class GameInfoLabel;
class QLabel;

class GoaliesBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel: the screen sets the geometry, then calls createBox.
    explicit GoaliesBox(QWidget* parent);

signals:
    void openLabelLink(QString link);

public slots:
    void updateBox();
    void createBox();

private:
    void createCard(QLabel* card, const QString& suffix, GameInfoLabel** teamLabel);
    void fillCard(bool home, bool changed);

    CPlayer* m_pHomeGoalie = nullptr;
    CPlayer* m_pAwayGoalie = nullptr;
    // The last goalie each side had in net, which the card shows again once the game is over.
    CPlayer* m_lastHomeGoalie = nullptr;
    CPlayer* m_lastAwayGoalie = nullptr;
    QLabel* m_pHomeCard = nullptr;
    QLabel* m_pAwayCard = nullptr;
    GameInfoLabel* m_pHomeTeamLabel = nullptr;
    GameInfoLabel* m_pAwayTeamLabel = nullptr;
    // Whether the cards have been filled once; until then a card is filled whatever goalie it stores, so that a
    // net already empty at the first refresh shows "Empty Net".
    bool m_filled = false;
    // The heat icons each card shows (hot count, cold), set again only when they change: the icons are files.
    int m_iconsShown[2] = {-1, -1};
};
