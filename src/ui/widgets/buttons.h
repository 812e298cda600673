// The program's check box and push-button classes, each a class of its own for the style sheet.
#pragma once

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

class CheckBoxYellow : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBoxYellow(QWidget* parent = nullptr);
};

class UpperAreaButton : public QPushButton
{
    Q_OBJECT

public:
    explicit UpperAreaButton(QWidget* parent = nullptr);
};

// A start screen button that tells when the mouse enters and leaves it (the screen shows its description).
class StartScreenSmallButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StartScreenSmallButton(QWidget* parent = nullptr);

signals:
    void hovered();
    void removed();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
