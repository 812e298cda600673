// BracketBoard: a page's three bracket containers with their series boxes and trophies, laid out from a bracket page.
#pragma once

#include "app/standings/bracket_slots.h"

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <functional>

class BackgroundLabelTransparent;
class CLeague;
class CTournament;
class PlayoffStandartLabel;
class QLabel;
class QObject;
class QWidget;

// The standings screen and the post-season page of the league history draw the same brackets: the containers'
// fixed grids made once, then for each page the containers it names shown at its places, the boxes it fills
// filled and shown (every other box of a container on view hidden) and its trophy over the final.
class BracketBoard
{
public:
    // Makes the standard, two-conference and group containers on `canvas`, each at `place` (only the standard one
    // visible); every box's `openLabelLink(QString)` goes to `onLink`, called while `receiver` lives.
    void build(QWidget* canvas, const QRect& place, QObject* receiver, std::function<void(const QString&)> onLink);

    BackgroundLabelTransparent* container(BracketContainer kind) const;
    PlayoffStandartLabel* box(const QString& name) const { return m_boxes.value(name); }
    QLabel* icon(const QString& name) const { return m_icons.value(name); }
    const QHash<QString, PlayoffStandartLabel*>& boxes() const { return m_boxes; }
    const QHash<QString, QLabel*>& icons() const { return m_icons; }

    // Hides the containers, every box and every trophy.
    void hide();
    // Shows the page's containers at its places (a container of another width has its grid laid out again for it,
    // so no box stands past its right edge), fills its boxes from the tournament's round lists and shows the
    // trophy (the league's own or the generic picture) when its picture exists; a missing picture leaves the
    // place empty rather than an empty frame.
    void apply(const BracketPage& page, CTournament& tournament, const CLeague* league);

private:
    // Places a container's boxes and trophies on its grid for the container's present width.
    void layOut(int container);

    BackgroundLabelTransparent* m_containers[3] = {nullptr, nullptr, nullptr};
    int m_gridWidths[3] = {0, 0, 0};
    QHash<QString, PlayoffStandartLabel*> m_boxes;
    QHash<QString, QLabel*> m_icons;
};
