// BracketBoard: the containers' grids made once and each bracket page placed and filled on them.
#include "ui/widgets/bracket_board.h"

#include "database/trophy_pictures.h"
#include "ui/widgets/playoff_bracket_box.h"
#include "ui/widgets/styled_labels.h"
#include "world/tournaments/tournament.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// Keeps the widgets of three bracket layouts and shows tournament pages on them. build makes each
// container with its grid of trophies and series boxes, and has to run before apply has any
// effect. apply then shows and places the containers a page asks for, moves the grid if a width
// changed, fills the named boxes and hides the rest. Boxes and icons are found by their grid name,
// so a page's fills must use those names. Qt's parent links own the widgets; the board only points
// to them.
BackgroundLabelTransparent* makeContainer(QWidget* parent, const char* name, const QRect& place)
{
    auto* container = new BackgroundLabelTransparent(parent, QString());
    container->setObjectName(QLatin1String(name));
    // The container brings its own title label, which a bracket does without.
    if (auto* title = container->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->hide();
    container->setGeometry(place);
    return container;
}

}  // namespace

void BracketBoard::build(QWidget* canvas, const QRect& place, QObject* receiver,
                         std::function<void(const QString&)> onLink)
{
    m_containers[0] = makeContainer(canvas, "standard_bracket", place);
    m_containers[1] = makeContainer(canvas, "two_conference_bracket", place);
    m_containers[2] = makeContainer(canvas, "group_bracket", place);
    m_containers[1]->hide();
    m_containers[2]->hide();
    const BracketContainer kinds[] = {BracketContainer::Standard, BracketContainer::TwoConference,
                                      BracketContainer::Group};
    for (int c = 0; c < 3; ++c) {
        BackgroundLabelTransparent* container = m_containers[c];
        // The width the grid was computed for; apply compares against it to see whether the boxes
        // must move.
        m_gridWidths[c] = container->width();
        const QVector<BracketGridPlace> grid = bracketGrid(kinds[c], container->width());
        // The trophies first, so that the boxes lie over them.
        for (const BracketGridPlace& p : grid) {
            if (!p.icon)
                continue;
            auto* icon = new QLabel(container);
            icon->setObjectName(p.name);
            icon->setGeometry(p.rect);
            icon->hide();
            m_icons.insert(p.name, icon);
        }
        for (const BracketGridPlace& p : grid) {
            if (p.icon)
                continue;
            auto* box = new PlayoffStandartLabel(container);
            box->setObjectName(p.name);
            box->setGeometry(p.rect);
            box->hide();
            // The receiver is the connection's context, so the link callback is dropped when that
            // object is destroyed.
            QObject::connect(box, &PlayoffStandartLabel::openLabelLink, receiver, onLink);
            m_boxes.insert(p.name, box);
        }
    }
    // The final of the two conferences lies over its trophy.
    if (QLabel* trophy = m_icons.value(QStringLiteral("ChampIcon1")))
        trophy->raise();
}

void BracketBoard::layOut(int c)
{
    static const BracketContainer kinds[] = {BracketContainer::Standard, BracketContainer::TwoConference,
                                             BracketContainer::Group};
    // Recorded first, so that the next apply with the same width leaves the grid alone.
    m_gridWidths[c] = m_containers[c]->width();
    for (const BracketGridPlace& p : bracketGrid(kinds[c], m_gridWidths[c])) {
        QWidget* widget = p.icon ? static_cast<QWidget*>(m_icons.value(p.name)) : m_boxes.value(p.name);
        // The maps hold one widget for a name across all three containers, so the parent check
        // keeps this grid from moving a widget that belongs to another.
        if (widget && widget->parentWidget() == m_containers[c])
            widget->setGeometry(p.rect);
    }
}

BackgroundLabelTransparent* BracketBoard::container(BracketContainer kind) const
{
    switch (kind) {
    case BracketContainer::Standard: return m_containers[0];
    case BracketContainer::TwoConference: return m_containers[1];
    default: return m_containers[2];
    }
}

void BracketBoard::hide()
{
    // The containers may still be null if build has not run; the two maps are then simply empty.
    for (BackgroundLabelTransparent* container : m_containers)
        if (container)
            container->hide();
    for (QLabel* icon : qAsConst(m_icons))
        icon->hide();
    for (PlayoffStandartLabel* box : qAsConst(m_boxes))
        box->hide();
}

void BracketBoard::apply(const BracketPage& page, CTournament& tournament, const CLeague* league)
{
    const struct {
        BackgroundLabelTransparent* container;
        bool shown;
        QRect place;
    } containers[] = {{m_containers[0], page.showStandard, page.standard},
                      {m_containers[1], page.showTwoConference, page.twoConference},
                      {m_containers[2], page.showGroup, page.group}};
    for (int k = 0; k < 3; ++k) {
        const auto& c = containers[k];
        // Before build there is nothing to fill, so the whole call ends here.
        if (!c.container)
            return;
        c.container->setVisible(c.shown);
        // An empty rectangle keeps the place the container had.
        if (!c.place.isEmpty())
            c.container->setGeometry(c.place);
        // Only the width matters to the grid, and a hidden container waits until it is shown.
        // Built at 900 and shown at 1000, it is laid out once and then recorded as 1000.
        if (c.shown && c.container->width() != m_gridWidths[k])
            layOut(k);
    }

    QSet<PlayoffStandartLabel*> filled;
    // Each round is read from the tournament once for a call, however many boxes show a series of
    // it.
    QHash<int, QList<int>> rounds;
    for (const BracketFill& fill : page.fills) {
        PlayoffStandartLabel* box = m_boxes.value(fill.label);
        if (!box)
            continue;
        QList<int> series;
        // A fill marked as an empty list still gets its box shown, just with no series in it.
        if (!fill.emptyList) {
            if (!rounds.contains(fill.round)) {
                const QVector<int32_t> numbers = tournament.GetBracketRound(uint16_t(fill.round));
                rounds.insert(fill.round, QList<int>(numbers.begin(), numbers.end()));
            }
            series = rounds.value(fill.round);
        }
        // The box gets the round's whole list and picks its part by the offset.
        box->SetSeries(series, fill.offset, &tournament, fill.round, fill.flags.season, fill.flags.unused,
                       fill.flags.shiftScore, fill.flags.qualifier, fill.flags.relegation);
        box->show();
        filled.insert(box);
    }
    // Boxes left from an earlier page would otherwise stay on view. Those in containers not shown
    // are passed over, as their parent already hides them.
    for (PlayoffStandartLabel* box : qAsConst(m_boxes)) {
        const QWidget* container = box->parentWidget();
        const bool onView = (container == m_containers[0] && page.showStandard) ||
                            (container == m_containers[1] && page.showTwoConference) ||
                            (container == m_containers[2] && page.showGroup);
        if (onView && !filled.contains(box))
            box->hide();
    }
    // A container ends below its lowest filled box (the grid's last boxes reach a few pixels past some layouts).
    for (BackgroundLabelTransparent* container : m_containers) {
        // Starts from the present height, so a container can only grow here. With a height of 600
        // and a box at y 560 that is 45 high, bottom() is 604, and the container becomes 605 high.
        int bottom = container->height();
        for (PlayoffStandartLabel* box : qAsConst(filled))
            if (box->parentWidget() == container)
                bottom = std::max(bottom, box->geometry().bottom() + 1);
        if (bottom != container->height())
            container->resize(container->width(), bottom);
    }

    // Only the page's own trophy is shown. No other icon is hidden here, so one from an earlier
    // page goes away through hide().
    if (QLabel* icon = m_icons.value(page.champIcon)) {
        const QString path = playoffTrophyPicturePath(page.leagueTrophy ? league : nullptr);
        if (!path.isEmpty()) {
            // The icon's object name is its key in the map, so the selector matches this label
            // alone; border-image stretches the picture to the label's size.
            icon->setStyleSheet(QStringLiteral("QWidget#%1{ border-image : url(%2); }").arg(page.champIcon, path));
            icon->show();
        }
    }
}
