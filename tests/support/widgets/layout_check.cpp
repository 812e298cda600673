// The structural check of a window.
#include "support/widgets/layout_check.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>

namespace rkv_test {

namespace {

QString describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\" at (%3, %4, %5 x %6)")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName())
        .arg(w->x())
        .arg(w->y())
        .arg(w->width())
        .arg(w->height());
}

QList<const QWidget*> visibleChildren(const QWidget* parent)
{
    QList<const QWidget*> list;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && w->isVisibleTo(parent) && !w->isHidden())
            list.append(w);
    }
    return list;
}

// A label without text drawn by a style of its own or by the skin under its object name: a panel or a picture
// behind other widgets.
bool isBackdrop(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || !label->text().trimmed().isEmpty())
        return false;
    if (!label->styleSheet().isEmpty())
        return true;
    if (w->objectName().isEmpty())
        return false;
    const QString sheet = qApp ? qApp->styleSheet() : QString();
    return sheet.contains(QLatin1Char('#') + w->objectName() + QLatin1Char(' ')) ||
           sheet.contains(QLatin1Char('#') + w->objectName() + QLatin1Char(','));
}

// A small counter label set on the corner of the button it counts for.
bool isBadgeOn(const QWidget* a, const QWidget* b)
{
    return qobject_cast<const QLabel*>(a) && qobject_cast<const QAbstractButton*>(b) && a->width() <= 16 &&
           a->height() <= 16;
}

// The widget a scroll area shows may be larger than the viewport, and the rows of a list or table (with the
// widgets set into their cells) may lie beyond it: that is what the scrolling is for.
bool isScrolledContent(const QWidget* parent)
{
    return parent->objectName() == QLatin1String("qt_scrollarea_viewport") &&
           qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
}

void check(const QWidget* parent, QStringList& problems)
{
    const QList<const QWidget*> children = visibleChildren(parent);
    QList<const QWidget*> boxes;
    for (const QWidget* child : children) {
        if (!parent->rect().contains(child->geometry()) && !isScrolledContent(parent))
            problems.append(QStringLiteral("%1 sticks out of its parent %2").arg(describe(child), describe(parent)));
        // A widget over the whole parent is a layer (a dialog, a background), not a box beside the others.
        if (child->geometry() != parent->rect())
            boxes.append(child);
        const auto* label = qobject_cast<const QLabel*>(child);
        // Pictures come as pixmaps, movies or a style of the label's own; containers hold other widgets.
        if (label && label->text().trimmed().isEmpty() && !label->pixmap() && !label->movie() &&
            label->styleSheet().isEmpty() && !isBackdrop(label) && visibleChildren(label).isEmpty())
            problems.append(QStringLiteral("%1 is an empty text label").arg(describe(child)));
        check(child, problems);
    }
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            // Panels drawn behind others and counter badges on their buttons lie over other widgets by design.
            if (isBackdrop(boxes[i]) || isBackdrop(boxes[j]) || isBadgeOn(boxes[i], boxes[j]) ||
                isBadgeOn(boxes[j], boxes[i]))
                continue;
            if (boxes[i]->geometry().intersects(boxes[j]->geometry()))
                problems.append(QStringLiteral("%1 overlaps %2").arg(describe(boxes[i]), describe(boxes[j])));
        }
    }
}

}  // namespace

QStringList layoutProblems(const QWidget* root)
{
    QStringList problems;
    if (root)
        check(root, problems);
    return problems;
}

}  // namespace rkv_test
