// WorldTableScreen: the frame the world's pages share, one table in a box that fills the page.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QSize>

class BackgroundLabel;
class QTreeWidgetItem;
class Table;

// The box every flag of the world's pages is drawn in, within the tables' icon size.
inline constexpr QSize kWorldTableFlagBox{27, 16};

class WorldTableScreen : public ScreenBase
{
    Q_OBJECT

public:
    WorldTableScreen(QWidget* parent, ScreenId screenId);
    ~WorldTableScreen() override;

    Table* table() const { return m_table; }

public slots:
    // A row click does nothing.
    void OpenNationSlot(QTreeWidgetItem* item, int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The page on the content rectangle, the box and its table (flags, no sorting); `clickableHeader` lets the
    // header's sections take clicks, `followContent` puts the page back on the content rectangle at every resize.
    void buildTable(bool clickableHeader, bool followContent);

    BackgroundLabel* m_box = nullptr;
    Table* m_table = nullptr;

private:
    bool m_followContent = false;
};
