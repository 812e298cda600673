// TextLabel: a read-only rich-text view whose player links show the hover card and open the player menu.
#pragma once

#include <QtWidgets/QTextBrowser>

// A clicked link only raises anchorClicked(QUrl), which the owning screen connects to its openLabelLink(QUrl);
// the view never follows a link itself.
class TextLabel : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TextLabel(QWidget* parent = nullptr);

signals:
    // A right click on a player link: the player is in g_SelectedPlayerId.
    void openContextMenu();
    void OpenPlayerPopup(int player, bool retired = false);
    void ClosePlayerPopup();

protected:
    // The pointer over a player link shows his card at the pointer (in the parent's coordinates); over
    // anything else the card closes.
    void mouseMoveEvent(QMouseEvent* event) override;
    // The left button goes to the browser (links); the right one on a player link asks for the player menu.
    void mouseReleaseEvent(QMouseEvent* event) override;
};
