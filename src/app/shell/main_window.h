// Main: the program's one top-level window. It builds the program-wide objects, holds the central widget and asks
// before it closes.
#pragma once

#include <QtWidgets/QMainWindow>

class BaseScreen;

class Main : public QMainWindow
{
    Q_OBJECT

public:
    Main();
    ~Main() override;

    // Folders, window, settings, translation, fonts, the program-wide objects and the central widget, in that
    // order; ends with the start-up of the central widget.
    void init();

    BaseScreen* baseScreen() const { return m_baseScreen; }

signals:
    void CloseGame();
    void ini_startup();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BaseScreen* m_baseScreen = nullptr;
    bool m_tornDown = false;
};
