// BoxscoreScreen: the box score of one played game, a scrolling column of boxes.
#pragma once

#include "app/shell/screen_base.h"

#include <QtCore/QString>

class BoxscoreScreen : public ScreenBase
{
    Q_OBJECT

public:
    static constexpr int kScreenId = 49;

    explicit BoxscoreScreen(QWidget* parent);

    void saveHistoryState() override;

signals:
    void openPlayerInfoScreen(bool hist, bool retired = false, int screenState = 0);
    void openLabelLink(QString link);

public slots:
    void updateScreen() override;
    void updateBoxscoreScreen(bool update = false);
};
