// PlayerInfoScreen: the links of its tables and panels, and the screen's own schemes "Team", "League" and "Score".
#include "ui/screens/player/player_info_screen.h"

#include <QtWidgets/QLabel>

QLabel* PlayerInfoScreen::makeTableLink(const QString& link)
{
    auto* label = new QLabel(link, this);
    label->setObjectName(QStringLiteral("table_click"));
    if (link.contains(QLatin1String("Team")) || link.contains(QLatin1String("League")) ||
        link.contains(QLatin1String("Score")))
        connect(label, SIGNAL(linkActivated(QString)), this, SLOT(openLabelLinkSlot(QString)));
    else
        connect(label, SIGNAL(linkActivated(QString)), this, SIGNAL(openLabelLink(QString)));
    return label;
}

void PlayerInfoScreen::openLabelLinkSlot(QString) {}
