// GamePreviewScreen: the preview of the user's game of the day, from which it is watched or simulated.
#pragma once

#include "app/shell/screen_base.h"

class GamePreviewScreen : public ScreenBase
{
    Q_OBJECT

public:
    static constexpr int kScreenId = 22;

    explicit GamePreviewScreen(QWidget* parent);
    ~GamePreviewScreen() override;

    void saveHistoryState() override;

signals:
    void openGameScreen();
    void closeMatch();

public slots:
    void updateScreen() override;
    void openGameSlot();
    void simGameSlot();

private:
    int m_historyValue = -1;
};
