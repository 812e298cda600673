// PlayoffStandartLabel: the child labels of a bracket box, their places by the box's form and the links they relay.
#include "ui/widgets/playoff_bracket_box.h"

#include "app/standings/bracket_box_texts.h"
#include "ui/widgets/styled_labels.h"
#include "world/teams/team.h"

#include <QtGui/QPixmap>

namespace {

// The object names of the logo and name labels, by BracketSlot.
const char* const kLogoNames[kBracketSlotCount] = {"LogoHome", "LogoAway", "LogoHome2", "LogoAway2"};
const char* const kTeamNames[kBracketSlotCount] = {"TeamHome", "TeamAway", "TeamHome2", "TeamAway2"};

constexpr int kLogoWidth = 43;
constexpr int kLogoHeight = 40;

// The top of the box's content: small boxes start near the top, tall ones keep their content at the bottom.
int topOffset(int height)
{
    if (height <= 130)
        return 5;
    if (height <= 200)
        return 45;
    return height - 115;
}

template <class Label>
Label* makeChild(QWidget* parent, const char* name)
{
    auto* label = new Label(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

PlayoffStandartLabel::PlayoffStandartLabel(QWidget* parent) : QLabel(parent)
{
    makeChild<BoxRowLabel>(this, "LogoHome");
    makeChild<BoxRowLabel>(this, "LogoHome2")->hide();
    makeChild<BoxRowLabel>(this, "LogoAway");
    makeChild<BoxRowLabel>(this, "LogoAway2")->hide();
    // The seat and side-score labels only ever carry the empty text; they stay out of sight so that no blank
    // label sits over the box.
    makeChild<BoxRowLabel>(this, "SeatHome")->hide();
    makeChild<BoxRowLabel>(this, "SeatAway")->hide();
    makeChild<BoxRowLabel>(this, "TeamAway");
    makeChild<BoxRowLabel>(this, "TeamAway2")->hide();
    makeChild<BoxRowLabel>(this, "TeamHome");
    makeChild<BoxRowLabel>(this, "TeamHome2")->hide();
    makeChild<QLabel>(this, "Score");
    makeChild<QLabel>(this, "ScoreHome")->hide();
    makeChild<QLabel>(this, "ScoreAway")->hide();
    makeChild<BoxRowLabel>(this, "vs")->setAlignment(Qt::AlignCenter);
    for (const char* name : kTeamNames) {
        auto* team = child(name);
        team->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        connect(team, &QLabel::linkActivated, this, &PlayoffStandartLabel::openLabelLink);
    }
    for (const char* name : kLogoNames)
        child(name)->setScaledContents(true);
}

QLabel* PlayoffStandartLabel::child(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void PlayoffStandartLabel::SetSeries(QList<int> series, int offset, CTournament* tournament, int round,
                                     uint16_t season, bool /*unused*/, bool shiftScore, bool qualifier,
                                     bool relegation)
{
    const BracketBoxView view = bracketBoxView(series, offset, tournament, round, season, qualifier, relegation);
    const int w = width();
    const int half = w / 2;
    const int quarter = half / 2;
    const int y0 = topOffset(height());

    QLabel* logos[kBracketSlotCount];
    QLabel* teams[kBracketSlotCount];
    for (int slot = 0; slot < kBracketSlotCount; ++slot) {
        logos[slot] = child(kLogoNames[slot]);
        teams[slot] = child(kTeamNames[slot]);
        const BracketBoxPlace& place = view.places[slot];
        if (place.team)
            logos[slot]->setPixmap(QPixmap::fromImage(place.team->GetLogo()));
        else
            logos[slot]->clear();
        teams[slot]->setText(place.name);
        teams[slot]->setAlignment(Qt::AlignCenter);
    }
    for (int slot : {kBracketHome2, kBracketAway2}) {
        logos[slot]->setVisible(view.outerPlacesShown);
        teams[slot]->setVisible(view.outerPlacesShown);
    }
    QLabel* score = child("Score");
    score->setAlignment(Qt::AlignCenter);
    score->setText(view.score);
    child("vs")->setText(view.middle);
    child("ScoreHome")->setText(QString());
    child("ScoreAway")->setText(QString());
    if (!shiftScore) {
        child("SeatHome")->setText(QString());
        child("SeatAway")->setText(QString());
    }

    const int scoreY = y0 + (shiftScore ? 67 : 65);
    // The score line ("TOR 4 - 3 (7)") has its row to itself: it takes the box's whole width, so that a wide
    // abbreviation does not push the series' format out of a narrow box.
    // Places of the special forms: a logo above its name, both the logo's size.
    auto outcome = [&](int slot, int x, int logoY, int nameY) {
        logos[slot]->setGeometry(x, logoY, kLogoWidth, kLogoHeight);
        teams[slot]->setGeometry(x, nameY, kLogoWidth, kLogoHeight);
    };
    switch (view.form) {
    case BracketBoxForm::ByeLeft:
        logos[kBracketHome]->setGeometry(half - 21, y0, kLogoWidth, kLogoHeight);
        teams[kBracketHome]->setGeometry(quarter, y0 + 45, half, 17);
        score->setGeometry(0, scoreY, w, 30);
        break;
    case BracketBoxForm::ByeRight:
        logos[kBracketAway]->setGeometry(half - 21, y0, kLogoWidth, kLogoHeight);
        teams[kBracketAway]->setGeometry(quarter, y0 + 45, half, 20);
        score->setGeometry(0, y0 + (shiftScore ? 70 : 65), w, 30);
        break;
    case BracketBoxForm::Series:
        logos[kBracketHome]->setGeometry(half - quarter - 21, y0, kLogoWidth, kLogoHeight);
        child("vs")->setGeometry(half - 25, y0 + 5, 50, 40);
        teams[kBracketHome]->setGeometry(0, y0 + 45, half, 17);
        score->setGeometry(0, scoreY, w, 30);
        logos[kBracketAway]->setGeometry(half + quarter - 21, y0, kLogoWidth, kLogoHeight);
        teams[kBracketAway]->setGeometry(half, y0 + 45, half, 17);
        break;
    case BracketBoxForm::Qualifier2:
        score->setGeometry(0, y0 + 15, w, 15);
        outcome(kBracketAway, half - 48, y0 + 35, y0 + 75);
        outcome(kBracketHome, half + 5, y0 + 35, y0 + 75);
        break;
    case BracketBoxForm::Qualifier4:
        score->setGeometry(0, y0, w, 15);
        outcome(kBracketAway2, half - 96, y0 + 23, y0 + 63);
        outcome(kBracketAway, half - 48, y0 + 23, y0 + 63);
        outcome(kBracketHome, half + 5, y0 + 23, y0 + 63);
        outcome(kBracketHome2, half + 53, y0 + 23, y0 + 63);
        break;
    case BracketBoxForm::Relegation:
        // The relegation box keeps its places at the top whatever its height.
        score->setGeometry(0, 20, w, 15);
        outcome(kBracketAway, half - 48, 80, 120);
        outcome(kBracketHome, half + 5, 80, 120);
        break;
    case BracketBoxForm::Empty:
        break;
    }
}
