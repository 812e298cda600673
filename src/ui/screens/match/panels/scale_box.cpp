// ScaleBox: the duels' values, edge icons and colour classes, and the momentum label, set from the engine each step.
#include "ui/screens/match/panels/scale_box.h"

#include "app/match/live_game_panels.h"
#include "engine/sim.h"
#include "world/teams/team.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace {

// Places one duel's labels in panel pixels. The attacker, edge and defender cells share valueY and
// are 25 pixels wide, starting 30 apart: 38, 68 and 98 leave gaps of 5. The caption is 150 wide
// from captionX, so from 5 its middle is 80, which falls over the edge cell.
struct DuelPlace {
    int captionX, captionY, attackerX, edgeX, defenderX, valueY;
};
// Indexed like the result of duelViews: entries 0 and 1 make the left column, 2 and 3 the right
// one, shifted by 320 pixels. Reordering them would put a duel's values under another place.
const DuelPlace kDuels[4] = {{5, 25, 38, 68, 98, 40}, {5, 75, 38, 68, 98, 90}, {325, 25, 358, 388, 418, 40},
                             {325, 75, 358, 388, 418, 90}};

// The style sheet picks its rules by object name, and Qt does not apply them again when only the
// name changes. Unpolishing and polishing makes the label take the look of its new name.
void rename(QLabel* label, const QString& name)
{
    // Restyling is costly and updateScale runs often, so an unchanged name ends here.
    if (label->objectName() == name)
        return;
    label->setObjectName(name);
    label->style()->unpolish(label);
    label->style()->polish(label);
    label->update();
}

}  // namespace

ScaleBox::ScaleBox(QWidget* parent)
    : Module(parent)
{
    createBox();
}

// Captions and logos are set only here; updateScale rewrites just the values, edges and names.
// Without a running game the captions come from default DuelViews and the logos stay empty
// pixmaps.
void ScaleBox::createBox()
{
    setObjectName(QStringLiteral("GameBox"));
    auto* title = new QLabel(QStringLiteral("TACTICAL ADVANTAGE"), this);
    title->setGeometry(0, 5, 480, 20);
    title->setAlignment(Qt::AlignCenter);
    const CSim* sim = g_CSim;
    const std::array<DuelView, 4> duels = sim ? duelViews(*sim) : std::array<DuelView, 4>{};
    for (int i = 0; i < 4; ++i) {
        const DuelPlace& p = kDuels[i];
        auto* caption = new QLabel(duels[size_t(i)].caption, this);
        caption->setObjectName(QStringLiteral("small_text"));
        caption->setGeometry(p.captionX, p.captionY, 150, 15);
        caption->setAlignment(Qt::AlignCenter);
        auto value = [this](int x, int y) {
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("large_text"));
            label->setGeometry(x, y, 25, 25);
            label->setAlignment(Qt::AlignCenter);
            return label;
        };
        // Duel i owns cells 2i and 2i + 1, so duel 3 fills 6 and 7; updateScale reads them by the
        // same rule.
        m_values[2 * i] = value(p.attackerX, p.valueY);
        m_values[2 * i + 1] = value(p.defenderX, p.valueY);
        m_edges[i] = new QLabel(this);
        m_edges[i]->setObjectName(QStringLiteral("large_text"));
        m_edges[i]->setGeometry(p.edgeX, p.valueY, 25, 25);
        m_edges[i]->setScaledContents(true);
    }
    if (sim && sim->homeTeam)
        m_homeLogo = QPixmap::fromImage(sim->homeTeam->GetLogo());
    if (sim && sim->awayTeam)
        m_awayLogo = QPixmap::fromImage(sim->awayTeam->GetLogo());
    auto* awayLogo = new QLabel(this);
    awayLogo->setObjectName(QStringLiteral("scale_away_logo"));
    awayLogo->setGeometry(165, 110, 25, 25);
    awayLogo->setScaledContents(true);
    awayLogo->setPixmap(m_awayLogo);
    m_momentum = new QLabel(this);
    m_momentum->setObjectName(QStringLiteral("GameMomentum0"));
    m_momentum->setGeometry(195, 110, 90, 25);
    auto* caption = new QLabel(tr("Momentum"), this);
    caption->setObjectName(QStringLiteral("small_text"));
    caption->setGeometry(195, 90, 90, 20);
    caption->setAlignment(Qt::AlignCenter);
    auto* homeLogo = new QLabel(this);
    homeLogo->setObjectName(QStringLiteral("scale_home_logo"));
    homeLogo->setGeometry(290, 110, 25, 25);
    homeLogo->setScaledContents(true);
    homeLogo->setPixmap(m_homeLogo);
    // Must come last, as it writes to every value, edge and momentum label made above.
    updateScale();
}

void ScaleBox::updateScale(bool)
{
    updateScale();
}

void ScaleBox::updateScale()
{
    // m_momentum is made after the value and edge labels, so once it is set they exist too.
    if (!g_CSim || !m_momentum)
        return;
    const std::array<DuelView, 4> duels = duelViews(*g_CSim);
    for (int i = 0; i < 4; ++i) {
        const DuelView& d = duels[size_t(i)];
        QLabel* attacker = m_values[2 * i];
        QLabel* defender = m_values[2 * i + 1];
        attacker->setText(QString::number(d.attacker));
        defender->setText(QString::number(d.defender));
        // Duels 1 and 2 are the home team's attack, 3 and 4 the away team's.
        const bool homeAttacks = i < 2;
        // The sign of edgeSide is seen from the attacker, not from the home team. For i = 2 the
        // away team attacks: edgeSide 1 gives true == false, so the away logo shows, while -1
        // gives false == false and the home logo.
        if (d.edgeSide != 0) {
            const bool homeEdge = (d.edgeSide > 0) == homeAttacks;
            m_edges[i]->setPixmap(homeEdge ? m_homeLogo : m_awayLogo);
            m_edges[i]->show();
        } else {
            m_edges[i]->hide();
        }
        rename(attacker, d.attackerName);
        rename(defender, d.defenderName);
    }
    // The momentum label gets no text; its level shows only through the style that its object name
    // selects.
    rename(m_momentum, momentumObjectName(momentumLevel(engineMomentum(*g_CSim))));
}
