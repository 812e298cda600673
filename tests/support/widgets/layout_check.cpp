// The structural check of a window.
#include "support/widgets/layout_check.h"

#include <QtWidgets/QLabel>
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

void check(const QWidget* parent, QStringList& problems)
{
    const QList<const QWidget*> children = visibleChildren(parent);
    QList<const QWidget*> boxes;
    for (const QWidget* child : children) {
        if (!parent->rect().contains(child->geometry()))
            problems.append(QStringLiteral("%1 sticks out of its parent %2").arg(describe(child), describe(parent)));
        // A widget over the whole parent is a layer (a dialog, a background), not a box beside the others.
        if (child->geometry() != parent->rect())
            boxes.append(child);
        const auto* label = qobject_cast<const QLabel*>(child);
        // Pictures come as pixmaps, movies or a style of the label's own; containers hold other widgets.
        if (label && label->text().trimmed().isEmpty() && !label->pixmap() && !label->movie() &&
            label->styleSheet().isEmpty() && visibleChildren(label).isEmpty())
            problems.append(QStringLiteral("%1 is an empty text label").arg(describe(child)));
        check(child, problems);
    }
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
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
