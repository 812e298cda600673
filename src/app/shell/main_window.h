// Main: the program's one top-level window. It builds the program-wide objects, holds the central widget and asks
// before it closes.
#pragma once

#include "platform/folder_lock.h"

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
    // Not empty when another running copy of the program uses the same user folder, or when "paths.cfg" names a
    // data folder that does not exist: init stopped before it read or wrote anything of it, and this text tells the
    // user why the program ends.
    const QString& startRefusal() const { return m_startRefusal; }
    // The lock file in the preferences folder that the running copy holds.
    static const QString& programLockFileName();

signals:
    void CloseGame();
    void ini_startup();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BaseScreen* m_baseScreen = nullptr;
    bool m_tornDown = false;
    platform::FolderLock m_programLock;
    QString m_startRefusal;
};
