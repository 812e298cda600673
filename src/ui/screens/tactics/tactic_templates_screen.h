// TacticTemplatesScreen: the editor of the tactic templates; one template at a time through a working copy that
// reaches the template only when saved; new, save as, copy from the team, removal, export and import.
#pragma once

#include "foundation/screen_id.h"
#include "ui/screens/tactics/tactic_board_screen.h"
#include "engine/tactic_template.h"

#include <QtCore/QFileInfo>

typedef unsigned short USHORT;

class BackgroundLabel;
class CTeam;
class ComboBox;
class LineComboBox;
class LineEdit;
class QLabel;
class SpinBox;
class TacticPanel;
struct ScreenHistoryEntry;

class TacticTemplatesScreen : public TacticBoardScreen
{
    Q_OBJECT

public:
    explicit TacticTemplatesScreen(QWidget* parent);
    TacticTemplatesScreen(const ScreenHistoryEntry& entry, QWidget* parent);
    ~TacticTemplatesScreen() override;

    void saveHistoryState() override;
    TacticTemplate* currentTemplate() const { return m_current; }
    const TacticTemplate& working() const { return m_work; }

signals:
    void updateTacticTemplateMenu(ScreenId page, int val = -1);

public slots:
    void updateScreen() override;
    void SelectTemplateSlot(int val);
    void NameChanged(QString text);
    void SaveSettingsSlot(bool popup = true);
    void SaveAsSlot();
    void RemoveTemplateSlot();
    void ExportSettingsSlot();
    void NewTacticTemplateSlot();
    void CopyTacticTemplate();
    void importTacticTemplateSlot(QFileInfo fileInfo);
    // Every entry of the working zone table becomes 0.
    void IniPlayerZones();

private:
    void build();
    void attention(const QString& text);

    LineEdit* m_name = nullptr;
    TacticTemplate* m_current = nullptr;
    TacticTemplate m_work;
};
