// PlayerCardHost: the player's hover card over the window, shown at the shared popup anchor and hidden again.
#pragma once

#include <QtCore/QObject>

class BaseScreen;
class QWidget;

// The shell owns one; the screens' card requests reach it (standard_rows.h).
class PlayerCardHost : public QObject
{
    Q_OBJECT

public:
    // The card lies on the shell's window, below its top bar.
    explicit PlayerCardHost(BaseScreen* shell);

    // The card of a player at g_PopupAnchor. The card is made on first use; an id that names nobody, or the setting
    // that switches the card off, shows nothing. `besidePointer` moves the card below the top bar and beside the
    // pointer (the two-argument form does); in any case it stays inside the window. Asking again for the player on
    // view leaves the card where it is.
    void show(int playerId, bool retired);
    void showAt(int playerId, bool retired, bool besidePointer);
    void hide();
    // The card, null before the first one was asked for.
    QWidget* card() const { return m_card; }

private:
    BaseScreen* m_shell;
    QWidget* m_card = nullptr;
};
