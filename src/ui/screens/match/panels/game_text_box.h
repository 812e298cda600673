// GameTextBox: a scrolling play-by-play text between cards of the players on the ice, away along the top edge and
// home along the bottom.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QString>

class QTextEdit;

class GameTextBox : public Module
{
    Q_OBJECT

public:
    // Two-step panel; no screen places one.
    explicit GameTextBox(QWidget* parent);

    QTextEdit* textArea() const { return m_pText; }

public slots:
    void createBox();
    // Appends the line as a new paragraph at the end of the text.
    void updateText(QString text);
    // Fills the fourteen cards from the players the engine has on the ice now.
    void updatePlayerLabel();

private:
    void addCard(int side, int position);

    QTextEdit* m_pText = nullptr;
};
