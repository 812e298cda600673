// TeamHistoryPage: the club scope of the history frame.
#include "ui/screens/history/team_history_page.h"

TeamHistoryPage::TeamHistoryPage(QWidget* parent, ScreenId screenId) : HistoryPage(parent, screenId, HistoryScope::Club) {}

TeamHistoryPage::~TeamHistoryPage() = default;
