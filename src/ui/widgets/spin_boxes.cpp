// The program's spin boxes.
#include "ui/widgets/spin_boxes.h"

#include "foundation/number_text.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

namespace {

// The mouse wheel turns a spin box only once the user has clicked into it: over one he merely passes while
// scrolling a page, the wheel scrolls the page and leaves the value alone.
class WheelOnlyWithFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            auto* box = qobject_cast<QAbstractSpinBox*>(watched);
            if (box && !box->hasFocus()) {
                // The page under it (a scroll area) takes the wheel instead.
                if (QWidget* page = box->parentWidget())
                    QCoreApplication::sendEvent(page, event);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void turnOnlyWithFocus(QAbstractSpinBox* box)
{
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelOnlyWithFocus(box));
}

}  // namespace

SpinBox::SpinBox(QWidget* parent) : SpinInput(parent)
{
    turnOnlyWithFocus(this);
}

SpinBoxYellow::SpinBoxYellow(QWidget* parent) : SpinInput(parent)
{
    turnOnlyWithFocus(this);
}

MoneySpinBox::MoneySpinBox(QWidget* parent) : SpinInput(parent)
{
    turnOnlyWithFocus(this);
}

QString MoneySpinBox::textFromValue(int value) const
{
    return moneyToString(value);
}

int MoneySpinBox::valueFromText(const QString& text) const
{
    return moneyFromText(text);
}

QValidator::State MoneySpinBox::validate(QString& input, int& pos) const
{
    (void)pos;
    for (const QChar c : input)
        if (c.isDigit())
            return QValidator::Acceptable;
    return QValidator::Intermediate;
}

DoubleSpinBoxYellow::DoubleSpinBoxYellow(QWidget* parent) : QDoubleSpinBox(parent)
{
    turnOnlyWithFocus(this);
}
