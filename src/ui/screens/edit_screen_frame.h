// What the editing screens of a person, a club and a league and the league sheets share: their place, and a SAVE button.
#pragma once

#include <QtWidgets/QPushButton>

// Puts the screen in the content area below the top bar, over its parent's width; nothing without a parent or where
// it already stands.
void fitEditScreen(QWidget* screen);

// The "SAVE" button at the screen's top right, made with the screen's own width; its click goes to `saveSlot`.
QPushButton* makeSaveButton(QWidget* screen);
template <class Screen>
QPushButton* addSaveButton(Screen* screen, void (Screen::*saveSlot)())
{
    QPushButton* button = makeSaveButton(screen);
    QObject::connect(button, &QPushButton::clicked, screen, saveSlot);
    return button;
}
