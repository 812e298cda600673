// The staff pages' box rows: caption and value labels by class and object name, filled by name.
#include "ui/screens/scouting/staff_box_rows.h"
#include "ui/tables/row_flag.h"

#include "database/database.h"
#include "ui/widgets/styled_labels.h"
#include "world/nation.h"

#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentFragment>
#include <QtWidgets/QLabel>

namespace {

// A value wider than its row (a long name in the narrow coach boxes of a 1440 px window) ends in an ellipsis
// rather than being cut at the box's edge; the tooltip holds it whole. A link stays a link.
void fitValueText(QLabel* label, const QString& text)
{
    label->ensurePolished();
    if (label->sizeHint().width() <= label->width())
        return;
    const bool rich = Qt::mightBeRichText(text);
    const QString whole = rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    if (whole.isEmpty() || (rich && !text.contains(whole)))
        return;
    for (int room = label->contentsRect().width(); room > 0; room -= 4) {
        const QString shortened = label->fontMetrics().elidedText(whole, Qt::ElideRight, room);
        label->setText(rich ? QString(text).replace(whole, shortened) : shortened);
        if (label->sizeHint().width() <= label->width())
            break;
    }
    label->setToolTip(whole);
}

}  // namespace

QLabel* addStaffBoxRow(QWidget* box, int y, int split, int width, bool alternate, const QString& caption,
                       const QString& valueName)
{
    QLabel* left = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
    QLabel* right = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box)) : new BoxRowLabel(box);
    left->setText(caption);
    left->setGeometry(0, y, split, 20);
    right->setObjectName(valueName);
    right->setGeometry(split, y, width - split, 20);
    return right;
}

void setStaffBoxValue(QWidget* screen, const QString& objectName, const QString& text, int nationFlag)
{
    for (QLabel* label : screen->findChildren<QLabel*>(objectName)) {
        const Nation* nation = nationFlag >= 0 ? Nation::get(nationFlag) : nullptr;
        if (nation) {
            label->setText(QString());
            label->setPixmap(rowFlag(nation));
            label->setToolTip(nation->GetName());
        } else {
            label->setPixmap(QPixmap());
            label->setToolTip(QString());
            label->setText(text);
            fitValueText(label, text);
        }
    }
}

void fitStaffBoxTitle(BackgroundLabel* box, int reserve)
{
    if (auto* title = box->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel"), Qt::FindDirectChildrenOnly)) {
        title->setGeometry(0, 5, qMax(0, box->width() - reserve), 20);
        title->setVisible(!title->text().isEmpty());
    }
}
