// LinesBox and NewLinesBox: built once with the two clubs' headers, their twelve name rows rewritten on each refresh.
#include "ui/screens/match/panels/lines_box.h"

#include "app/match/on_ice_panels.h"
#include "engine/sim.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>

namespace {

// The rows' object names after "LineupAway"/"LineupHome", in the order of the engine's on-ice texts.
const char* const kRows[kOnIceLineRows] = {"LeftWing", "Center", "RightWing", "LeftDefender", "RightDefender",
                                           "Goalie"};

struct LinesLayout {
    QRect header[2];                 // away, home
    QRect rows[2][kOnIceLineRows];   // [away, home][row]
};

// The compact panel's rows: the home forwards are a little wider than the away ones. The goalie rows sit below the
// defenders' rows and above the home header (18 high, so the rows do not run into one another).
const LinesLayout kCompact = {
    {QRect(1, 1, 618, 18), QRect(1, 80, 638, 18)},
    {{QRect(0, 22, 206, 20), QRect(206, 22, 206, 20), QRect(412, 22, 206, 20), QRect(0, 42, 310, 20),
      QRect(315, 42, 310, 20), QRect(0, 62, 620, 18)},
     {QRect(0, 99, 213, 20), QRect(213, 99, 213, 20), QRect(426, 99, 213, 20), QRect(0, 119, 310, 20),
      QRect(315, 119, 310, 20), QRect(0, 139, 620, 18)}},
};

// The wide panel: the right defender ends at the panel's edge, and the goalie rows start below the defenders' rows
// and end above the separator line.
const LinesLayout kWide = {
    {QRect(1, 1, 778, 21), QRect(1, 106, 778, 23)},
    {{QRect(0, 25, 260, 25), QRect(260, 25, 260, 25), QRect(520, 25, 260, 25), QRect(0, 50, 390, 24),
      QRect(395, 50, 385, 24), QRect(0, 74, 780, 25)},
     {QRect(0, 130, 260, 25), QRect(260, 130, 260, 25), QRect(520, 130, 260, 25), QRect(0, 155, 390, 25),
      QRect(395, 155, 385, 25), QRect(0, 180, 780, 25)}},
};

QString rowName(int side, int row)
{
    return (side == SIDE_HOME ? QStringLiteral("LineupHome") : QStringLiteral("LineupAway")) +
           QLatin1String(kRows[row]);
}

QString headerText(int side)
{
    const CTeam* team = g_CSim ? (side == SIDE_HOME ? g_CSim->homeTeam : g_CSim->awayTeam) : nullptr;
    return team ? team->GetFullName(-1).toUpper() : QString();
}

void addHeader(QWidget* panel, int side, const LinesLayout& layout)
{
    auto* header = new QLabel(headerText(side), panel);
    header->setObjectName(QStringLiteral("GameHeader"));
    header->setGeometry(layout.header[side == SIDE_HOME ? 1 : 0]);
}

// One side's rows; each name label passes its links on as the panel's signal.
template <class Panel>
void addRows(Panel* panel, int side, const LinesLayout& layout)
{
    for (int row = 0; row < kOnIceLineRows; ++row) {
        auto* label = new GameLineupLabel(panel);
        label->setObjectName(rowName(side, row));
        label->setGeometry(layout.rows[side == SIDE_HOME ? 1 : 0][row]);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::RichText);
        QObject::connect(label, &QLabel::linkActivated, panel, &Panel::openLabelLink);
    }
}

void writeRows(QWidget* panel, OnIceLineForm form, const QString& dash)
{
    for (int side : {SIDE_AWAY, SIDE_HOME}) {
        const std::array<QString, kOnIceLineRows> texts =
            g_CSim ? onIceLineTexts(*g_CSim, side, form) : std::array<QString, kOnIceLineRows>();
        for (int row = 0; row < kOnIceLineRows; ++row)
            if (auto* label = panel->findChild<GameLineupLabel*>(rowName(side, row)))
                label->setText(texts[size_t(row)].isEmpty() ? dash : texts[size_t(row)]);
    }
}

}  // namespace

LinesBox::LinesBox(QWidget* parent)
    : Module(parent)
{
}

void LinesBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    addHeader(this, SIDE_AWAY, kCompact);
    addRows(this, SIDE_AWAY, kCompact);
    addHeader(this, SIDE_HOME, kCompact);
    addRows(this, SIDE_HOME, kCompact);
    updateLines();
}

void LinesBox::updateLines()
{
    writeRows(this, OnIceLineForm::Compact, tr("-"));
}

NewLinesBox::NewLinesBox(QWidget* parent)
    : Module(parent)
{
}

void NewLinesBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    addHeader(this, SIDE_AWAY, kWide);
    addRows(this, SIDE_AWAY, kWide);
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("Lineup_line"));
    line->setGeometry(1, 99, 776, 1);
    line->setAlignment(Qt::AlignCenter);
    addHeader(this, SIDE_HOME, kWide);
    addRows(this, SIDE_HOME, kWide);
    updateLines();
}

void NewLinesBox::updateLines()
{
    writeRows(this, OnIceLineForm::WithEnergies, tr("-"));
}
