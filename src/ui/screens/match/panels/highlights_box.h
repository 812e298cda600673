// HighlightsBox: the in-game statistics screen's numbered list of the game's shots and goals, with its filter boxes.
#pragma once

#include "ui/screens/match/panels/module.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QCheckBox;
class QLabel;
class QScrollArea;

class HighlightsBox : public Module
{
    Q_OBJECT

public:
    // Self-building panel.
    explicit HighlightsBox(QWidget* parent);

    QCheckBox* filterBox(int index) const { return index >= 0 && index < 8 ? m_filters[index] : nullptr; }
    QLabel* content() const { return m_content; }
    // The text labels of the rows shown, top first.
    QList<QLabel*> rowTexts() const;

signals:
    void showRinkFlags();
    void openLabelLink(QString link);

public slots:
    void createBox();
    void updateHighlights();
    void addHighlights();
    void addHighlight();
    void setFilter();

private:
    void addRow(int index, bool finished);
    void finish();

    QCheckBox* m_filters[8] = {};
    QScrollArea* m_area = nullptr;
    QLabel* m_content = nullptr;
    int m_height = 0;
    QList<QLabel*> m_rows;  // text label, then picture label, per row
};
