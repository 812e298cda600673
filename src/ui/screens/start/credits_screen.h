// CreditsScreen: the people behind the program in two columns of sections, the rights and data notices under them,
// and a way back to the start screen. It fills the whole window and keeps no history.
#pragma once

#include "app/shell/screen_base.h"

class BackgroundLabel;
class Table;
struct CreditRow;

class CreditsScreen : public ScreenBase
{
    Q_OBJECT

public:
    explicit CreditsScreen(QWidget* parent);

    void saveHistoryState() override {}

    Table* teamTable() const { return m_left; }
    Table* researchTable() const { return m_right; }
    Table* noticeTable() const { return m_bottom; }

signals:
    // BACK: the start screen again.
    void backAsked();

public slots:
    void updateScreen() override;

private:
    void fillColumn(Table* table, const QVector<CreditRow>& rows);

    Table* m_left = nullptr;
    Table* m_bottom = nullptr;
    Table* m_right = nullptr;
    BackgroundLabel* m_box = nullptr;
};
