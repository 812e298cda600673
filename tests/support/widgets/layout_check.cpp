// The structural check of a window.
#include "support/widgets/layout_check.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>
#include <cstdlib>
#include <optional>
#include <utility>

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

// A panel a screen shows over the others on purpose while it is needed (the live game's event card and rink) says so
// with the "overlay" property.
bool isOverlay(const QWidget* w)
{
    return w->property("overlay").toBool();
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

// The style option a horizontal header paints a section with, at the section's size: its alignment the model's for
// the section, or the header's default.
QStyleOptionHeader sectionOption(const QHeaderView* header, int logical, int size)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.state |= QStyle::State_Horizontal;
    option.orientation = Qt::Horizontal;
    option.section = logical;
    const QVariant alignment = header->model()->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole);
    option.textAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
    option.rect = QRect(0, 0, size, header->height());
    return option;
}

// A horizontal header's titles stand on one line: a title without a vertical alignment of its own sits at the top
// of its section, while its neighbours set to the middle stand lower.
void checkHeaderLine(const QHeaderView* header, QStringList& problems)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    std::optional<std::pair<int, QString>> first;  // the first title's line, and the title
    for (int logical = 0; logical < header->count(); ++logical) {
        const int size = header->sectionSize(logical);
        const QString text = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (header->isSectionHidden(logical) || size <= 0 || text.trimmed().isEmpty())
            continue;
        const QStyleOptionHeader option = sectionOption(header, logical, size);
        const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int line = QStyle::alignedRect(header->layoutDirection(), option.textAlignment,
                                             QSize(label.width(), option.fontMetrics.height()), label)
                             .top();
        if (!first) {
            first = std::make_pair(line, text);
        } else if (std::abs(line - first->first) > 1) {
            problems.append(QStringLiteral("%1 sets \"%2\" at y %3 and \"%4\" at y %5: its titles do not stand on "
                                           "one line")
                                .arg(describe(header), first->second)
                                .arg(first->first)
                                .arg(text)
                                .arg(line));
            return;
        }
    }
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
        // Pictures come as pixmaps, movies or a style of the label's own; containers hold other widgets. A label
        // given a picture that is still empty (a picture box before its picture is drawn) holds one: only the
        // pointer form tells it from a label given none.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const bool holdsPixmap = label && label->pixmap();
        QT_WARNING_POP
        if (label && label->text().trimmed().isEmpty() && !holdsPixmap && !label->movie() &&
            label->styleSheet().isEmpty() && !isBackdrop(label) && visibleChildren(label).isEmpty())
            problems.append(QStringLiteral("%1 is an empty text label").arg(describe(child)));
        if (const auto* header = qobject_cast<const QHeaderView*>(child))
            checkHeaderLine(header, problems);
        check(child, problems);
    }
    for (int i = 0; i < boxes.size(); ++i) {
        for (int j = i + 1; j < boxes.size(); ++j) {
            // Panels drawn behind others and counter badges on their buttons lie over other widgets by design.
            if (isBackdrop(boxes[i]) || isBackdrop(boxes[j]) || isBadgeOn(boxes[i], boxes[j]) ||
                isBadgeOn(boxes[j], boxes[i]) || isOverlay(boxes[i]) || isOverlay(boxes[j]))
                continue;
            if (boxes[i]->geometry().intersects(boxes[j]->geometry()))
                problems.append(QStringLiteral("%1 overlaps %2").arg(describe(boxes[i]), describe(boxes[j])));
        }
    }
}

QString cut(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("%1 cuts \"%2\": it needs %3 px, it has %4 px").arg(describe(w), text).arg(need).arg(room);
}

// A label's text in its font, its margins and its style's padding against its width (wrapped: its height).
void checkLabel(const QLabel* label, QStringList& problems)
{
    if (!label->pixmap(Qt::ReturnByValue).isNull() || label->movie() || label->text().trimmed().isEmpty())
        return;
    if (label->wordWrap()) {
        const int need = label->heightForWidth(label->width());
        if (need > label->height())
            problems.append(cut(label, label->text(), need, label->height()) + QStringLiteral(" of height"));
        return;
    }
    const int need = label->sizeHint().width();
    if (need > label->width())
        problems.append(cut(label, label->text(), need, label->width()));
}

// A push button's text, icon and menu arrow against the room its style leaves inside border and padding.
void checkPushButton(const QPushButton* button, QStringList& problems)
{
    const QString text = button->text();
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (button->menu())
        option.features |= QStyleOptionButton::HasMenu;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int need = button->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    if (!option.icon.isNull())
        need += option.iconSize.width() + 4;
    if (button->menu())
        need += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    if (need > room.width())
        problems.append(cut(button, text, need, room.width()));
}

// The shown entry of a combo box against its text field, the part beside the arrow, in width and in height.
void checkCombo(const QComboBox* combo, QStringList& problems)
{
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // The label is drawn a pixel in from each side of the field.
    int need = combo->fontMetrics().horizontalAdvance(text) + 2;
    if (!option.currentIcon.isNull())
        need += option.iconSize.width() + 4;
    if (need > field.width())
        problems.append(cut(combo, text, need, field.width()));
    // A box lower than a line of its font cuts the letters' tops and tails.
    const int line = combo->fontMetrics().height();
    if (line > field.height())
        problems.append(cut(combo, text, line, field.height()) + QStringLiteral(" of height"));
}

// A header section as the header's style paints it, on a clear ground.
QImage sectionPicture(const QHeaderView* header, const QStyleOptionHeader& option)
{
    QImage picture(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(header->font());
    header->style()->drawControl(QStyle::CE_Header, &option, &painter, header);
    return picture;
}

// The box around the pixels in which two pictures of one size differ: what one paints that the other does not.
QRect inkBetween(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (lineA[x] != lineB[x])
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// The ink of a section's title: the section painted with it against the same section painted without it.
QRect titleInk(const QHeaderView* header, QStyleOptionHeader option, const QString& title)
{
    option.text = title;
    const QImage with = sectionPicture(header, option);
    option.text = QString();
    return inkBetween(with, sectionPicture(header, option));
}

// Each shown section of a horizontal header, painted by its style as the header paints it: the title the header
// shows (it elides a title its label room cannot hold) and the ink of it against the ink of the whole title in a
// section wide enough for it, and, on a header that shows the sort arrow, the arrow's ink against the title's: an
// arrow beside, above or below the title is sound, one over it hides letters. Every section of a header with
// clickable sections may carry the arrow.
void checkHeader(const QHeaderView* header, QStringList& problems)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    const bool sortable = header->isSortIndicatorShown() && header->sectionsClickable();
    const QStyle* style = header->style();
    for (int logical = 0; logical < header->count(); ++logical) {
        const int size = header->sectionSize(logical);
        if (header->isSectionHidden(logical) || size <= 0)
            continue;
        const QString text = header->model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
            continue;
        const QStyleOptionHeader option = sectionOption(header, logical, size);
        const QString where = QStringLiteral(" in section %1").arg(logical);
        const QRect label = style->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        if (header->textElideMode() != Qt::ElideNone) {
            const QString shown =
                option.fontMetrics.elidedText(text, header->textElideMode(), label.width(), Qt::TextShowMnemonic);
            if (shown != text) {
                problems.append(cut(header, text, option.fontMetrics.horizontalAdvance(text), label.width()) +
                                QStringLiteral(" (it shows \"%1\")").arg(shown) + where);
                continue;
            }
        }
        const QRect ink = titleInk(header, option, text);
        QStyleOptionHeader wide = option;
        wide.rect.setWidth(size + 4 * header->height() + 20 * text.size());
        const QRect whole = titleInk(header, wide, text);
        if (ink.width() < whole.width() || ink.height() < whole.height()) {
            problems.append(cut(header, text, whole.width(), ink.width()) + QStringLiteral(" of ink") + where);
            continue;
        }
        if (!sortable)
            continue;
        QStyleOptionHeader sorted = option;
        sorted.sortIndicator = QStyleOptionHeader::SortDown;
        const QRect arrow = inkBetween(sectionPicture(header, sorted), sectionPicture(header, option));
        if (arrow.intersects(ink))
            problems.append(QStringLiteral("%1 draws the sort arrow at (%2, %3, %4 x %5) over \"%6\" at (%7, %8, %9 x "
                                           "%10)")
                                .arg(describe(header))
                                .arg(arrow.x())
                                .arg(arrow.y())
                                .arg(arrow.width())
                                .arg(arrow.height())
                                .arg(text)
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height()) +
                            where);
    }
}

// A view that cannot scroll sideways shows no more than its viewport: columns and cell widgets beyond its right
// edge are cut off.
void checkView(const QAbstractScrollArea* area, QStringList& problems)
{
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        area->horizontalScrollBar()->maximum() > 0)
        return;
    const QWidget* viewport = area->viewport();
    if (const auto* scroll = qobject_cast<const QScrollArea*>(area)) {
        if (scroll->widget() && scroll->widget()->width() > viewport->width())
            problems.append(QStringLiteral("%1 shows %2 px of its %3 px wide content")
                                .arg(describe(area))
                                .arg(viewport->width())
                                .arg(scroll->widget()->width()));
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(area)) {
        if (const auto* header = view->findChild<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (header->orientation() == Qt::Horizontal && header->length() > viewport->width())
                problems.append(QStringLiteral("%1 shows %2 px of its %3 px of columns")
                                    .arg(describe(area))
                                    .arg(viewport->width())
                                    .arg(header->length()));
        }
    }
}

void checkTexts(const QWidget* parent, QStringList& problems)
{
    for (const QWidget* child : visibleChildren(parent)) {
        child->ensurePolished();
        if (const auto* label = qobject_cast<const QLabel*>(child))
            checkLabel(label, problems);
        else if (const auto* button = qobject_cast<const QPushButton*>(child))
            checkPushButton(button, problems);
        else if (const auto* combo = qobject_cast<const QComboBox*>(child))
            checkCombo(combo, problems);
        else if (const auto* header = qobject_cast<const QHeaderView*>(child))
            checkHeader(header, problems);
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(child))
            checkView(area, problems);
        checkTexts(child, problems);
    }
}

}  // namespace

QStringList cutTexts(const QWidget* root)
{
    QStringList problems;
    if (root)
        checkTexts(root, problems);
    return problems;
}

QStringList cutComboEntries(QComboBox* combo)
{
    QStringList problems;
    if (!combo)
        return problems;
    combo->showPopup();
    QCoreApplication::processEvents();
    const QAbstractItemView* view = combo->view();
    const int room = view->viewport()->width();
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = view->model()->index(row, combo->modelColumn());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const int need = view->sizeHintForIndex(index).width();
        if (need > room)
            problems.append(cut(combo, text, need, room) + QStringLiteral(" in its list"));
    }
    combo->hidePopup();
    QCoreApplication::processEvents();
    return problems;
}

QStringList layoutProblems(const QWidget* root)
{
    QStringList problems;
    if (root)
        check(root, problems);
    return problems;
}

}  // namespace rkv_test
