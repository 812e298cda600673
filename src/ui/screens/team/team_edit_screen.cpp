// TeamEditScreen: the details, arena and draft-pick boxes, filling them from the club's record, colours and saving.
#include "ui/screens/team/team_edit_screen.h"

#include "ui/screens/edit_screen_frame.h"
#include "app/player/editor_rules.h"
#include "app/team/team_editor_rules.h"
#include "commands/editor_commands.h"
#include "database/database.h"
#include "app/navigation/app_globals.h"
#include "app/navigation/dialog_request.h"
#include "foundation/globals.h"
#include "app/navigation/screen_history.h"
#include "ui/screens/player/editor_rows.h"
#include "ui/screens/team/team_panels.h"
#include "ui/widgets/combo_boxes.h"
#include "ui/widgets/spin_boxes.h"
#include "ui/widgets/styled_labels.h"
#include "ui/widgets/table.h"
#include "ui/widgets/text_inputs.h"
#include "world/arena.h"
#include "world/leagues/draft.h"
#include "world/teams/team.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace editor_rows;

namespace {

// The economy rows (shown for a club of a league that is not generic) and the arena rows.
const char* const kEconomyRows[] = {"market_size_header", "fan_loyality_header", "arena_header", "attendance_header",
                                    "_MarketSize",        "_FanLoyalty",         "_Arena",       "_AverageAttendance"};
// Each name must match an object name given in buildScreen, because updateArena finds the rows by
// it and skips a name it can't find. These rows need both a shown economy and a chosen arena, so
// they form a list of their own beside kEconomyRows.
const char* const kArenaRows[] = {"arena_name_header", "arena_capacity_header", "arena_quality_header",
                                  "arena_quality_info", "luxury_boxes_header",  "_ArenaName",
                                  "_ArenaCapacityOne",  "_ArenaQuality",        "_ArenaLuxuryBoxes"};

}  // namespace

// m_teamId is set before buildScreen because buildScreen ends in updateScreen, which falls back on
// m_teamId when the subject club can't be found.
TeamEditScreen::TeamEditScreen(QWidget* parent) : ScreenBase(parent, ScreenId::TeamEdit)
{
    m_teamId = subjectClub();
    buildScreen();
}

// Reads back position 0 of the entry, which saveHistoryState wrote, and falls back on the subject
// club when the entry doesn't give it.
TeamEditScreen::TeamEditScreen(const ScreenHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, ScreenId::TeamEdit)
{
    m_teamId = historyInt(entry, 0, subjectClub());
    // updateScreen prefers subjectClub() to m_teamId, so the restored club has to be selected
    // before buildScreen runs. Without this the screen would come back with whichever club is the
    // subject at that moment. An id without a club is not selected.
    if (CTeam::get(m_teamId))
        selectClub(m_teamId);
    buildScreen();
}

TeamEditScreen::~TeamEditScreen() = default;

// The club id is the one value stored, and its position in the list must stay in step with the
// history constructor. Unsaved input is not kept.
void TeamEditScreen::saveHistoryState()
{
    pushScreenHistory({m_teamId}, ScreenId::TeamEdit);
}

// Lays out three columns with the arena box under the first pick box. With W = 1220 and H = 700, w
// is 396, the columns start at 5, 406 and 807, and the last takes the remaining 408. The first
// pick box is 466 high, so the arena box starts at 506 with height 189 and ends at 695, level with
// the other two columns. The boxes must exist, as they are used unchecked.
void TeamEditScreen::placeBoxes()
{
    const int W = width();
    const int H = height();
    const int w = W / 3 - 10;
    m_details->setGeometry(5, 35, w, H - 40);
    const int x2 = m_details->width() + 10;
    m_pickBoxes[0]->setGeometry(x2, 35, w, int(H / 1.5));
    const int p = m_pickBoxes[0]->height();
    m_arenaBox->setGeometry(x2, p + 40, w, H - p - 45);
    const int x3 = x2 + m_pickBoxes[0]->width() + 5;
    m_pickBoxes[1]->setGeometry(x3, 35, W - x3 - 5, H - 40);
    for (BackgroundLabel* box : {m_details, m_arenaBox, m_pickBoxes[0], m_pickBoxes[1]})
        fitPanelTitle(box);
    // buildScreen calls this once before the tables are made, so they may still be null here. Its
    // second call gives them their geometry.
    for (int t = 0; t < 2; ++t)
        if (m_pickTables[t])
            m_pickTables[t]->setGeometry(0, 5, m_pickBoxes[t]->width(), m_pickBoxes[t]->height() - 15);
}

void TeamEditScreen::resizeEvent(QResizeEvent* event)
{
    ScreenBase::resizeEvent(event);
    // A resize can arrive before buildScreen has made the boxes, and placeBoxes would then work on
    // null pointers.
    if (!parentWidget() || !m_details)
        return;
    fitEditScreen(this);
    placeBoxes();
}

// The order matters: the screen gets its size, the boxes are made and placed, then the rows take
// their widths from the placed boxes, and updateScreen fills the finished inputs. The object names
// given here are how updateScreen, updateArena and inputs find the widgets again, so a name, odd
// spelling included, has to be changed in those places too.
void TeamEditScreen::buildScreen()
{
    setObjectName(QStringLiteral("HomeScreen"));
    fitEditScreen(this);
    m_save = addSaveButton(this, &TeamEditScreen::saveSlot);
    m_details = new BackgroundLabel(this, QStringLiteral("TEAM DETAILS"));
    m_pickBoxes[0] = new BackgroundLabel(this, QString());
    m_arenaBox = new BackgroundLabel(this, QStringLiteral("ARENA"));
    m_pickBoxes[1] = new BackgroundLabel(this, QString());
    placeBoxes();

    QWidget* box = m_details;
    // Caption and input columns, cut to whole pixels: a box 396 wide gives 158 and 237. The arena
    // box below uses the same two widths, which works because placeBoxes gives both boxes the same
    // width.
    const int l = int(box->width() * 0.4);
    const int f = int(box->width() * 0.6);
    const struct
    {
        const char* caption;
        const char* key;
    } texts[] = {{"Team Name", "_TeamName"}, {"Nick Name", "_NickName"}, {"Abbreviation", "_Abbreviation"}};
    int y = 35;
    for (const auto& text : texts) {
        // The last argument alternates from row to row: y = 35, 55, 75 gives 35 / 20 = 1, then 2,
        // then 3, so true, false, true. The fixed rows below carry the pattern on by hand,
        // starting with false at 95.
        header(box, QString(), tr(text.caption), QRect(0, y, l, 20), (y / 20) % 2 == 1);
        line(box, QLatin1String(text.key), QRect(l, y, f, 19));
        y += 20;
    }
    header(box, QString(), tr("Nick First"), QRect(0, 95, l, 20), false);
    check(box, QStringLiteral("_NickFirst"), tr("Use Nickname in front of Name"), QRect(l, 95, f, 20));
    header(box, QString(), tr("Use Always Nick"), QRect(0, 115, l, 20), true);
    check(box, QStringLiteral("_AlwasyNick"), QStringLiteral("Use Nickname instead of Name"), QRect(l, 115, f, 20));
    header(box, QString(), tr("City"), QRect(0, 135, l, 20), false);
    completeCities(line(box, QStringLiteral("_City"), QRect(l, 135, f, 19)));
    // Colour rows start at 155 and the market size row stands at 315, which leaves room for (315 -
    // 155) / 20 = 8 colours. A larger kTeamEditColours would run into the economy rows unless
    // those move down.
    for (int c = 0; c < kTeamEditColours; ++c) {
        const int rowY = 155 + 20 * c;
        header(box, QString(), tr(teamEditColourCaption(c)), QRect(0, rowY, l, 20), c % 2 == 0);
        m_swatches[c] = new QLabel(box);
        m_swatches[c]->setObjectName(QStringLiteral("color_label"));
        m_swatches[c]->setGeometry(l, rowY + 2, f - 130, 16);
        m_swatches[c]->setAutoFillBackground(true);
        auto* pick = new QPushButton(tr("SELECT COLOR"), box);
        pick->setObjectName(QStringLiteral("action"));
        // The buttons share one slot, so each carries its colour index as a property for pickColor
        // to read from the sender.
        pick->setProperty("colourTarget", c);
        pick->setGeometry(l + f - 125, rowY, 125, 20);
        connect(pick, &QPushButton::clicked, this, &TeamEditScreen::pickColor);
    }
    header(box, QStringLiteral("market_size_header"), tr("Market Size"), QRect(0, 315, l, 20), true);
    ComboBox* market = combo(box, QStringLiteral("_MarketSize"), QRect(l, 315, f, 19));
    // The position of an entry is the stored value: updateScreen sets the index from the record
    // and inputs reads the index back. Reordering these texts, or the fan loyalty ones below,
    // would change the meaning of saved values.
    for (const char* text : {"Very Small", "Small", "Average", "Big", "Very Big", "Huge"})
        market->addItem(tr(text));
    header(box, QStringLiteral("fan_loyality_header"), tr("Fan Loyalty"), QRect(0, 335, l, 20), false);
    ComboBox* fans = combo(box, QStringLiteral("_FanLoyalty"), QRect(l, 335, f, 19));
    for (const char* text : {"Disloyal", "Normal", "Loyal", "Very Loyal", "Fanatic"})
        fans->addItem(tr(text));
    header(box, QStringLiteral("arena_header"), tr("Arena"), QRect(0, 355, l, 20), true);
    ComboBox* arena = combo(box, QStringLiteral("_Arena"), QRect(l, 355, f, 19));
    // Each entry carries its index in g_ArenaList as item data, with -1 for no arena. The list is
    // sorted below, so a row number says nothing about which arena it is. Null entries are skipped
    // without shifting the indices of those after them.
    arena->addItem(tr("None"), -1);
    for (int i = 0; i < g_ArenaList.size(); ++i)
        if (const Arena* entry = g_ArenaList.at(i))
            arena->addItem(entry->GetName(), i);
    auto* sorted = new QSortFilterProxyModel(arena);
    sorted->setSourceModel(arena->model());
    // QComboBox::setModel deletes the old model if the combo box is its parent. Handing that model
    // to the proxy first keeps it alive as the proxy's source, and it is then destroyed together
    // with the proxy.
    arena->model()->setParent(sorted);
    arena->setModel(sorted);
    arena->model()->sort(0);
    // The activated signal comes from a choice by the user and not from setting the index in code,
    // so updateScreen can select the arena without running setArena. That is why updateScreen
    // calls updateArena itself.
    connect(arena, qOverload<int>(&ComboBox::activated), this, &TeamEditScreen::setArena);
    header(box, QStringLiteral("attendance_header"), tr("Average Attendance"), QRect(0, 375, l, 20), false);
    spin(box, QStringLiteral("_AverageAttendance"), 0, 30000, QRect(l, 375, f, 19));

    box = m_arenaBox;
    header(box, QStringLiteral("arena_name_header"), tr("Name"), QRect(0, 35, l, 20), true);
    line(box, QStringLiteral("_ArenaName"), QRect(l, 35, f, 19));
    header(box, QStringLiteral("arena_capacity_header"), tr("Capacity"), QRect(0, 55, l, 20), false);
    spin(box, QStringLiteral("_ArenaCapacityOne"), 0, 100000, QRect(l, 55, f, 19));
    header(box, QStringLiteral("arena_quality_header"), tr("Quality"), QRect(0, 75, l, 20), true);
    header(box, QStringLiteral("arena_quality_info"), tr("(higher -> better)"), QRect(l, 75, 130, 20), true);
    spin(box, QStringLiteral("_ArenaQuality"), 0, 5, QRect(l + 130, 75, f - 130, 19));
    header(box, QStringLiteral("luxury_boxes_header"), tr("Luxury Boxes"), QRect(0, 95, l, 20), false);
    spin(box, QStringLiteral("_ArenaLuxuryBoxes"), 0, 500, QRect(l, 95, f, 20));

    // Both tables are built here without columns or rows. fillPickTable adds those on each update,
    // since they depend on the club's drafts.
    for (int t = 0; t < 2; ++t) {
        auto* table = new Table(m_pickBoxes[t]);
        table->setObjectName(QStringLiteral("alternate_row_color"));
        auto* head = new Header(table);
        head->setObjectName(QStringLiteral("Header"));
        table->setHeader(head);
        table->setUniformRowHeights(true);
        table->setIconSize(QSize(70, 15));
        table->setSortingEnabled(false);
        connect(table, &Table::BackSlotClicked, this, &TeamEditScreen::BackSlotClicked);
        connect(table, &Table::NextSlotClicked, this, &TeamEditScreen::NextSlotClicked);
        m_pickTables[t] = table;
    }
    // Called again now that the tables exist, because the first call could place only the boxes.
    placeBoxes();
    updateScreen();
}

// Shows m_colours[target], which may be a choice not saved yet. The colour goes into both the
// palette and the style sheet, and the style sheet's background takes precedence when the label is
// drawn.
void TeamEditScreen::paintSwatch(int target)
{
    QPalette palette = m_swatches[target]->palette();
    palette.setColor(QPalette::Window, m_colours[target]);
    m_swatches[target]->setPalette(palette);
    m_swatches[target]->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid #808080;").arg(m_colours[target].name()));
}

// Reloads the record and overwrites the inputs from it, so edits that were not saved are lost. It
// runs at the end of buildScreen and again after a successful save.
void TeamEditScreen::updateScreen()
{
    // The subject club may have changed since the last update. If it has no club behind it, the
    // screen stays with the one it had.
    if (CTeam* current = CTeam::get(subjectClub()))
        m_teamId = current->id;
    m_loaded = loadTeamEdit(m_teamId);
    // The inputs stay untouched without a valid record, and saveSlot refuses to save because it
    // tests the same flag.
    if (!m_loaded.valid)
        return;
    const TeamEditRecord& r = m_loaded;
    CTeam* team = CTeam::get(m_teamId);
    m_editable = editorCommissionerMode();
    for (int c = 0; c < kTeamEditColours; ++c) {
        m_colours[c] = r.colours[c];
        paintSwatch(c);
    }
    // Has to be set before updateArena below, which takes its rows from m_arenaIndex and not from
    // the combo box.
    m_arenaIndex = r.arenaIndex;
    for (Table* table : m_pickTables)
        table->setHeaderStyle(team);
    emit UpdateUpperAreaInfo(-1, -1, team, -1, -1);
    editorInput<LineEdit>(this, "_TeamName")->setText(r.name);
    editorInput<LineEdit>(this, "_NickName")->setText(r.nickname);
    editorInput<LineEdit>(this, "_Abbreviation")->setText(r.abbreviation);
    if (!r.city.isEmpty())
        editorInput<LineEdit>(this, "_City")->setText(r.city);
    for (const char* key : kEconomyRows)
        if (auto* row = findChild<QWidget*>(QLatin1String(key)))
            row->setVisible(r.economyShown);
    // An index outside the list leaves a combo box with no selection, index -1. With six sizes a
    // stored 6 would show as blank, and inputs then keeps the 6 from the record.
    editorInput<ComboBox>(this, "_MarketSize")->setCurrentIndex(r.market);
    editorInput<ComboBox>(this, "_FanLoyalty")->setCurrentIndex(r.fanLoyalty);
    selectData(editorInput<ComboBox>(this, "_Arena"), r.arenaIndex);
    findChild<QSpinBox*>(QStringLiteral("_AverageAttendance"))->setValue(r.averageAttendance);
    // Commissioner mode decides over these four inputs here, over the arena numbers in updateArena
    // and over the pick owners in fillPickTable. The name, city and colour inputs are not switched
    // by it.
    for (const char* key : {"_MarketSize", "_FanLoyalty", "_Arena", "_AverageAttendance"})
        findChild<QWidget*>(QLatin1String(key))->setEnabled(m_editable);
    editorInput<QCheckBox>(this, "_NickFirst")->setChecked(r.nickFirst);
    editorInput<QCheckBox>(this, "_AlwasyNick")->setChecked(r.alwaysNick);
    fillPickTable(0);
    fillPickTable(1);
    updateArena();
}

// Fills the arena rows for m_arenaIndex, which is either the stored arena, set by updateScreen, or
// one just picked, set by setArena. Values typed for the previous arena are replaced.
void TeamEditScreen::updateArena()
{
    const TeamArenaRows rows = teamArenaRows(m_arenaIndex);
    // Without an arena ("None") the rows are emptied and hidden, so no other arena's values stand there.
    const bool shown = m_loaded.economyShown && rows.arena;
    for (const char* key : kArenaRows)
        if (auto* row = findChild<QWidget*>(QLatin1String(key)))
            row->setVisible(shown);
    editorInput<LineEdit>(this, "_ArenaName")->setText(rows.name);
    findChild<QSpinBox*>(QStringLiteral("_ArenaCapacityOne"))->setValue(rows.capacity);
    findChild<QSpinBox*>(QStringLiteral("_ArenaQuality"))->setValue(rows.quality);
    findChild<QSpinBox*>(QStringLiteral("_ArenaLuxuryBoxes"))->setValue(rows.luxuryBoxes);
    for (const char* key : {"_ArenaCapacityOne", "_ArenaQuality", "_ArenaLuxuryBoxes"})
        findChild<QWidget*>(QLatin1String(key))->setEnabled(m_editable);
}

void TeamEditScreen::setArena(int row)
{
    auto* arena = editorInput<ComboBox>(this, "_Arena");
    // The row is a position in the sorted list, so the arena's index comes from the item data,
    // where "None" is -1.
    m_arenaIndex = arena->itemData(row).toInt();
    updateArena();
}

// Rebuilds one of the two pick tables from m_loaded.picks[t], so m_loaded and m_teamId must be up
// to date. Without a club there is no draft either, and the box is hidden just the same.
void TeamEditScreen::fillPickTable(int t)
{
    Table* table = m_pickTables[t];
    table->clear();
    const CTeam* team = CTeam::get(m_teamId);
    const Draft* draft = team ? teamEditDraft(*team, t) : nullptr;
    // A league without this draft: its box stays away rather than standing empty.
    m_pickBoxes[t]->setVisible(draft != nullptr);
    if (!draft) {
        table->hide();
        return;
    }
    table->setColumns({120, 0}, {tr("DRAFT:"), draft->GetName().toUpper()});
    // Worked out once, as each pick row offers the same clubs. The entries are positions in
    // g_TeamList that must hold a club, because the loop below uses the pointer straight away.
    const QVector<int> owners = teamPickOwnerChoices(*team);
    int n = 0;
    for (const TeamPickRow& row : m_loaded.picks[t]) {
        auto* item = new TableItem(table);
        auto* label = new QLabel(tr("%1 Round: %2").arg(row.year).arg(row.round), this);
        label->setObjectName(QStringLiteral("panel_profile_label"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        table->setItemWidget(item, 0, label);
        auto* owner = new ComboBox(this);
        // The number is the pick's position in m_loaded.picks[t], starting at 0 for each table:
        // the third pick of the second draft is _DraftTwo2. inputs() builds the same names to read
        // the owners back, so both loops must run in the same order.
        owner->setObjectName(QString::fromLatin1(t == 0 ? "_DraftOne%1" : "_DraftTwo%1").arg(n++));
        for (int i : owners) {
            CTeam* club = g_TeamList.at(i);
            owner->addItem(club->logo ? QIcon(QPixmap::fromImage(*club->logo)) : QIcon(), club->GetFullName(-1), i);
        }
        selectData(owner, row.owner);
        owner->setEnabled(m_editable);
        table->setItemWidget(item, 1, owner);
    }
    table->show();
}

// Starts a choice that colorSelected finishes. When it is called directly and not through a
// button's signal, sender() is null and target 0 is used.
void TeamEditScreen::pickColor()
{
    const int target = sender() ? sender()->property("colourTarget").toInt() : 0;
    // Stored before the signal goes out, because a directly connected receiver can call
    // colorSelected before emit returns.
    m_colourTarget = target;
    CTeam* team = CTeam::get(m_teamId);
    emit openColorPicker(team ? teamEditColour(*team, target) : QColor());
}

// An invalid colour, or a target outside the array, changes nothing. An accepted colour goes to
// the swatch and m_colours, and reaches the club when saveSlot passes it on through inputs().
void TeamEditScreen::colorSelected(QColor color)
{
    if (!color.isValid() || m_colourTarget < 0 || m_colourTarget >= kTeamEditColours)
        return;
    m_colours[m_colourTarget] = color;
    paintSwatch(m_colourTarget);
}

TeamEditRecord TeamEditScreen::inputs() const
{
    // Starts from the loaded record, so whatever has no input on this screen goes back as it was
    // loaded. An invalid record is returned as it is.
    TeamEditRecord r = m_loaded;
    if (!r.valid)
        return r;
    r.name = editorInput<LineEdit>(this, "_TeamName")->text();
    r.nickname = editorInput<LineEdit>(this, "_NickName")->text();
    r.abbreviation = editorInput<LineEdit>(this, "_Abbreviation")->text();
    r.city = editorInput<LineEdit>(this, "_City")->text();
    r.nickFirst = editorInput<QCheckBox>(this, "_NickFirst")->isChecked();
    r.alwaysNick = editorInput<QCheckBox>(this, "_AlwasyNick")->isChecked();
    // Index -1 means that nothing is selected, as after a stored value outside the list. The
    // loaded value then stays instead of -1 being saved.
    if (editorInput<ComboBox>(this, "_MarketSize")->currentIndex() >= 0)
        r.market = editorInput<ComboBox>(this, "_MarketSize")->currentIndex();
    if (editorInput<ComboBox>(this, "_FanLoyalty")->currentIndex() >= 0)
        r.fanLoyalty = editorInput<ComboBox>(this, "_FanLoyalty")->currentIndex();
    r.arenaIndex = currentData(editorInput<ComboBox>(this, "_Arena"), m_loaded.arenaIndex);
    r.averageAttendance = spinValue(findChild<QSpinBox*>(QStringLiteral("_AverageAttendance")), r.averageAttendance);
    r.arena.arena = Arena::get(r.arenaIndex) != nullptr;
    // The arena rows hold the chosen arena's values (updateArena), so an untouched row keeps what that arena has.
    const TeamArenaRows shown = teamArenaRows(r.arenaIndex);
    r.arena.name = editorInput<LineEdit>(this, "_ArenaName")->text();
    r.arena.capacity = spinValue(findChild<QSpinBox*>(QStringLiteral("_ArenaCapacityOne")), shown.capacity);
    r.arena.quality = spinValue(findChild<QSpinBox*>(QStringLiteral("_ArenaQuality")), shown.quality);
    r.arena.luxuryBoxes = spinValue(findChild<QSpinBox*>(QStringLiteral("_ArenaLuxuryBoxes")), shown.luxuryBoxes);
    for (int c = 0; c < kTeamEditColours; ++c)
        r.colours[c] = m_colours[c];
    // Each owner is looked up by the name fillPickTable gave its combo box. The loaded owner is
    // passed along as the value to fall back on.
    for (int t = 0; t < 2; ++t)
        for (int n = 0; n < r.picks[t].size(); ++n)
            r.picks[t][n].owner = currentData(
                findChild<ComboBox*>(QString::fromLatin1(t == 0 ? "_DraftOne%1" : "_DraftTwo%1").arg(n)), r.picks[t][n].owner);
    return r;
}

void TeamEditScreen::saveSlot()
{
    if (!m_loaded.valid)
        return;
    EditSaveResult result;
    // A refusal is told by the result's message, shown below.
    (void)commands::saveClub(inputs(), &result);
    if (result.saved) {
        // Reloads the record, so that the inputs show what the club now holds and the next save
        // starts from that. After a refusal this is skipped and the user's input stays in place.
        updateScreen();
        emit UpdateUpperAreaInfo(-1, -1, CTeam::get(m_teamId), -1, -1);
    }
    // A plain save needs no word; a refusal, or a value kept, does.
    if (!result.saved || !result.notes.isEmpty())
        showMessageDialog(tr("Attention!"), result.saved ? result.notes.join(QLatin1Char('\n')) : result.error,
                          QString(), tr("CANCEL"));
}
