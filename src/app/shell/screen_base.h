// ScreenBase: the base of every screen BaseScreen shows. A screen carries its id, deletes itself when closed and,
// when the event loop deletes it, stores its state in the back/next history.
#pragma once

#include "app/navigation/screen_request.h"

#include <QtWidgets/QWidget>

class ScreenBase : public QWidget
{
    Q_OBJECT

public:
    // Built on the parent (normally BaseScreen) with the screen id; hides the parent's player card when shown.
    ScreenBase(QWidget* parent, ScreenId screenId);
    ~ScreenBase() override;

    ScreenId screenId() const { return m_screenId; }

    // Packs the screen's state and stores it under the screen id (pushScreenHistory). Screens that keep no history
    // do nothing here. Called once, when the event loop deletes the closed screen.
    virtual void saveHistoryState() = 0;

    // The request the screen was opened (or last asked for again) with, its subject the window's selection it is
    // shown for; the history slot the screen's push fills keeps it, and Back and Next replay it.
    const ScreenRequest& openingRequest() const { return m_request; }
    void setOpeningRequest(const ScreenRequest& request) { m_request = request; }

signals:
    // The back and next commands of the screen's own widgets; BaseScreen relays them to the top bar.
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    // Refills the screen's widgets from the world data.
    virtual void updateScreen() = 0;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    const ScreenId m_screenId;
    bool m_historySaved = false;
    ScreenRequest m_request;
};
