// PagerLabel: the page switch of the long player and staff lists, "Prev", the page text "%1 / %2" and "Next".
#pragma once

#include <QtWidgets/QLabel>

class QPushButton;

class PagerLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PagerLabel(QWidget* parent = nullptr);

    // Shows the page (from 0) of a list of `rows` rows as "page + 1 / pages", pages of 100 rows, at least one.
    void SetPageOfRows(int page, int rows);
    // The same for the player browse list (playerList set); the staff screens have no list of their own yet, so
    // without the flag the list counts as empty.
    void SetPage(int page, bool playerList = true);

    QString pageText() const;

signals:
    void prevButtonClicked();
    void nextButtonClicked();

private:
    QPushButton* m_prev = nullptr;
    QLabel* m_page = nullptr;
    QPushButton* m_next = nullptr;
};
