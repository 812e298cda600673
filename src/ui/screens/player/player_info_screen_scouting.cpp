// PlayerInfoScreen: the scouting page, its boxes and its refresh.
#include "ui/screens/player/player_info_screen.h"

#include "app/player/player_profile_scouting.h"
#include "ui/skin_images.h"
#include "ui/widgets/styled_labels.h"
#include "world/players/player.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

// Builds the scouting page as seven titled boxes, each with one text label, and refills the texts
// from the chosen report. addScoutingBox makes a box and returns only its label, which
// buildScoutingPage stores in m_scoutingTexts under the index that fillScoutingPage later writes
// to. The fill uses these pointers without a check, so the page must be built first. Links in the
// texts go to openLabelLink, and the button goes to changeScoutSlot.
QLabel* PlayerInfoScreen::addScoutingBox(const char* title, int x, int y, int w, int h, const char* iconName,
                                         const char* textName, int textWidth)
{
    BackgroundLabel* box = makePageBox(ScoutingPage, QLatin1String(title), x, y, w, h);
    // A null name means a box without an icon, as the report info box has.
    if (iconName) {
        auto* icon = new QLabel(box);
        icon->setObjectName(QLatin1String(iconName));
        icon->setGeometry(5, 35, 50, 50);
        icon->setScaledContents(true);
        icon->setPixmap(skinIcon(QLatin1String(iconName) + QStringLiteral(".png")));
    }
    auto* text = new QLabel(box);
    text->setObjectName(QLatin1String(textName));
    // The text fills the box below its title; a longer text is cut at the box's foot.
    text->setGeometry(55, 35, textWidth, h - 40);
    // Without this flag a click on a link in the text would not raise linkActivated.
    text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(text, &QLabel::linkActivated, this, &PlayerInfoScreen::openLabelLink);
    return text;
}

void PlayerInfoScreen::buildScoutingPage()
{
    const int cw = m_width / 4;
    const int x2 = cw + 10;
    // With a width of 1000, q is 735 and p is 370: the left boxes run from 260 to 630, the right
    // ones from 635 to 995. The right boxes are 10 narrower, so their text width is p - 65 instead
    // of p - 55.
    const int q = m_width - cw - 15;
    const int p = (m_width - cw - 10) / 2;
    const int s = int(m_height / 3.5);

    m_scoutingTexts[ScoutPersonality] =
        addScoutingBox("PERSONALITY", x2, 5, p, s, "scouting_icon_personality", "_Personality", p - 55);
    m_scoutingTexts[ScoutRecommendation] = addScoutingBox("CURRENT ROLE", x2 + p + 5, 5, p - 10, s,
                                                          "scouting_icon_current_role", "_Recommendation", p - 65);
    m_scoutingTexts[ScoutStrengths] =
        addScoutingBox("STRENGTHS", x2, s + 10, p, s, "scouting_icon_strength", "_Strength", p - 55);
    m_scoutingTexts[ScoutWeaknesses] = addScoutingBox("WEAKNESSES", x2 + p + 5, s + 10, p - 10, s,
                                                      "scouting_icon_weakness", "_Weakness", p - 65);
    const int ya = 2 * s + 15;
    m_scoutingTexts[ScoutAbility] = addScoutingBox("ABILITY", x2, ya, p, s, "scouting_icon_ability", "_Ability", p - 55);
    m_scoutingTexts[ScoutPotential] = addScoutingBox("POTENTIAL", x2 + p + 5, ya, p - 10, s, "scouting_icon_potential",
                                                     "_Potential", p - 65);

    // The last box takes the remaining height. At 700, s is 200, the rows start at 5, 210 and 415,
    // and this box starts at 620 and is 75 high.
    const int infoY = ya + s + 5;
    const int infoHeight = m_height - ya - s - 10;
    // The text width of 0 doesn't matter, because the geometry is replaced right after. The box
    // itself is reached through the label's parent from here on.
    QLabel* info = addScoutingBox("REPORT INFO", x2, infoY, q, infoHeight, nullptr, "_ReportInfo", 0);
    // Below the title and left of the button, inside the box.
    info->setGeometry(5, 32, q - 120, infoHeight - 37);
    m_scoutingTexts[ScoutReportInfo] = info;

    // The refresh enables it only while there are two reports to switch between.
    m_changeScoutButton = new QPushButton(tr("Change Scout"), info->parentWidget());
    m_changeScoutButton->setObjectName(QStringLiteral("action_menu_button"));
    // With q at 735 the button runs from 630 to 730, while the text ends at 620 and the title at
    // most 110 before the right edge.
    m_changeScoutButton->setGeometry(q - 105, 15, 100, 21);
    connect(m_changeScoutButton, &QPushButton::clicked, this, &PlayerInfoScreen::changeScoutSlot);
    // The title row ends where the button begins.
    if (auto* title = info->parentWidget()->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
        title->setFixedWidth(q - 110);
}

void PlayerInfoScreen::fillScoutingPage()
{
    // The report "Change Scout" chose, as long as it is one of the shown player's own.
    const ScoutReport* report =
        m_player && m_chosenReport && m_player->ScoutReports.contains(m_chosenReport) ? m_chosenReport : nullptr;
    // The report may be null here, when there is no player, no choice, or a choice that isn't in
    // this player's list. The texts are still all set, so nothing from an earlier report stays.
    const ScoutingReportTexts texts = scoutingReportTexts(report);
    m_scoutingTexts[ScoutPersonality]->setText(texts.personality);
    m_scoutingTexts[ScoutRecommendation]->setText(texts.recommendation);
    m_scoutingTexts[ScoutStrengths]->setText(texts.strengths);
    m_scoutingTexts[ScoutWeaknesses]->setText(texts.weaknesses);
    m_scoutingTexts[ScoutAbility]->setText(texts.ability);
    m_scoutingTexts[ScoutPotential]->setText(texts.potential);
    m_scoutingTexts[ScoutReportInfo]->setText(texts.reportInfo);
}
