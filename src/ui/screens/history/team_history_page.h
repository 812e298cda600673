// TeamHistoryPage: the frame every page of a club's history shares (the club shown and its links).
#pragma once

#include "ui/screens/history/history_page.h"

// The club scope of the history frame: the selected club, its seasons' and leagues' links.
class TeamHistoryPage : public HistoryPage
{
    Q_OBJECT

public:
    TeamHistoryPage(QWidget* parent, ScreenId screenId);
    ~TeamHistoryPage() override;
};
