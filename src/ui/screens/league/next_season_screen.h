// NextSeasonScreen: the pre-season page with its INFO tab and, for the commissioner, the tab into the rules editor.
#pragma once

#include "app/shell/screen_base.h"
#include "foundation/screen_id.h"

class QPushButton;
struct ScreenHistoryEntry;

class NextSeasonScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit NextSeasonScreen(QWidget* parent);
    NextSeasonScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~NextSeasonScreen() override;

    // The page leaves no entry in the back and next history.
    void saveHistoryState() override {}
    QPushButton* editLeagueTab() const { return m_editTab; }

signals:

public slots:
    void updateScreen() override {}

private:
    void buildUi();

    QPushButton* m_editTab = nullptr;
};
