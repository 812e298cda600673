// BoardConfidenceScreen: the manager's contract, his club's owner and his job security as a bar of twenty steps.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class BackgroundLabel;
struct ScreenHistoryEntry;

class BoardConfidenceScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit BoardConfidenceScreen(QWidget* parent);
    BoardConfidenceScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~BoardConfidenceScreen() override;

    void saveHistoryState() override;

public slots:
    void updateScreen() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildWidgets();
    void layoutBoxes();

    int m_staffId = -1;
    BackgroundLabel* m_contract = nullptr;
    BackgroundLabel* m_owner = nullptr;
    BackgroundLabel* m_security = nullptr;
};
