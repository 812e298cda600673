// BaseDialog: the base of every dialog, a child of the central widget that covers the window and carries a centred
// panel with a header and the standard OK and CANCEL buttons.
#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class QLabel;
class QPushButton;

class BaseDialog : public QWidget
{
    Q_OBJECT

public:
    // width and height are the panel's; an empty title, OK or cancel text leaves that widget out. The OK and
    // cancel texts only decide whether the buttons exist: they always read "OK" and "CANCEL". The help text is
    // accepted and ignored.
    BaseDialog(QWidget* parent, int width, int height, QString title, QString displayText, QString ok_button,
               QString cancel_button, QString help_button, int verticalOffset = 0);
    ~BaseDialog() override;

    QLabel* panel() const { return m_panel; }

signals:
    void closeDialog();

public slots:
    virtual void cancelReactionSlot();
    virtual void okReactionSlot();

protected:
    void paintEvent(QPaintEvent* event) override;

    QLabel* m_panel = nullptr;
};
