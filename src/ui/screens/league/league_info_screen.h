// LeagueInfoScreen: the read-only sheet of the league on view: its facts and rules in six boxes.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QList>

class BackgroundLabel;
class QPushButton;
struct ScreenHistoryEntry;

constexpr int kLeagueInfoScreenId = 27;

class LeagueInfoScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit LeagueInfoScreen(QWidget* parent);
    LeagueInfoScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~LeagueInfoScreen() override;

    void saveHistoryState() override;

signals:

public slots:
    void updateScreen() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void placeBoxes();
    void placeSettingsButton();

    uint16_t m_league = 0;
    QList<BackgroundLabel*> m_boxes;
    QPushButton* m_settingsButton = nullptr;
};
