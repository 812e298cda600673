// LeagueInfoScreen: the read-only sheet of the league on view: its facts and rules in six boxes.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/league/league_sheet_screen.h"

#include <QtCore/QList>

class BackgroundLabel;
class QPushButton;
struct ScreenHistoryEntry;

class LeagueInfoScreen : public LeagueSheetScreen
{
    Q_OBJECT

public:
    explicit LeagueInfoScreen(QWidget* parent);
    LeagueInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueInfoScreen() override;

signals:

public slots:
    void updateScreen() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void placeBoxes() override;
    void placeSettingsButton();

    QList<BackgroundLabel*> m_boxes;
    QPushButton* m_settingsButton = nullptr;
};
