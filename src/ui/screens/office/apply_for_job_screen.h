// ApplyForJobScreen: a club owner's offer to the manager in control (a job, or a new contract at his own club),
// with the club's particulars; the top bar's "Accept Offer" takes it.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

#include <QtCore/QtGlobal>

class BackgroundLabel;
struct ScreenHistoryEntry;

typedef unsigned short USHORT;

class ApplyForJobScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit ApplyForJobScreen(QWidget* parent);
    ApplyForJobScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~ApplyForJobScreen() override;

    void saveHistoryState() override;
    int clubId() const { return m_clubId; }

signals:
    void updateActionMenu(ScreenId screen, qint32 message);
    void OpenProgressBar(int max);
    void UpdateProgressBar(int step, QString desc);
    void CloseProgressBar();
    void ReloadTeamLeaueMenu();
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    // Accepts the owner's offer: once, however often the top bar's command comes while the reports are written.
    void ContinueSlot();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();

    int m_clubId = -1;
    bool m_firstOffer = true;
    bool m_accepting = false;
    bool m_accepted = false;
    BackgroundLabel* m_teamBox = nullptr;
    BackgroundLabel* m_messageBox = nullptr;
};
