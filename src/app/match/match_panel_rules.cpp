// The scoreboard's numbers and penalty clocks, the ticker's colours and the fatigue bar widths.
#include "app/match/match_panel_rules.h"

#include "services/skin_style.h"
#include "app/navigation/upper_area_texts.h"
#include "foundation/date_text.h"
#include "world/players/player.h"
#include "world/teams/team.h"

#include <algorithm>

// Turns raw match values into what the scoreboard, the ticker and the fatigue bars draw. The
// functions keep no state between calls, so a result depends on the arguments and on the player or
// team they point to. The two ticker functions form a chain: the colour pair chosen by the first
// is written into the skin's template by the second.
QString scoreboardNumberText(uint16_t number)
{
    return number < 10 ? QStringLiteral("0") + QString::number(number) : QString::number(number);
}

QString scoreboardNumber(int value, bool twoDigits)
{
    // The range test comes before the narrowing cast, which would turn 65536 into 0; a value
    // outside it is written plainly.
    if (twoDigits && value >= 0 && value <= 0xFFFF)
        return scoreboardNumberText(uint16_t(value));
    return QString::number(value);
}

QString gameScreenObjectName(int windowWidth)
{
    return windowWidth < 1920 ? QStringLiteral("GameScreen1280") : QStringLiteral("GameScreen1920");
}

PenaltyClockTexts penaltyClockTexts(bool penaltiesInBox, const QVector<int>& secondsLeft, int displayClock,
                                    int engineClock)
{
    PenaltyClockTexts texts;
    if (!penaltiesInBox) {
        texts.change = true;
        return texts;
    }
    QVector<int> running;
    for (int seconds : secondsLeft)
        if (seconds != -1)
            running.append(seconds);
    if (running.isEmpty() || running.size() > 2)
        return texts;
    std::sort(running.begin(), running.end(), [](int a, int b) { return a > b; });
    // With 90 seconds left, the display at 605 and the engine at 600, the clock shows 95 seconds.
    const int lag = displayClock - engineClock;
    texts.change = true;
    texts.first = clockText(running.at(0) + lag, false);
    if (running.size() == 2)
        texts.second = clockText(running.at(1) + lag, false);
    return texts;
}

TickerColours tickerColours(bool neutral, bool end, int gameEvent, bool puckPossessionHome,
                            bool startPossessionHome, const CTeam* homeTeam, const CTeam* awayTeam)
{
    if (neutral)
        return {QColor(Qt::gray), QColor(Qt::black)};
    // The flags name the side with the puck, so false means the away team, not "nobody".
    const bool home = (end || gameEvent == 6) ? puckPossessionHome : startPossessionHome;
    const CTeam* team = home ? homeTeam : awayTeam;
    if (!team)
        return {QColor(Qt::black), QColor(Qt::black)};
    const QColor primary = team->GetPrimaryColor();
    return {primary, contrastTextColor(team->GetTextColor(), primary)};
}

QString tickerStyleSheet(const QString& skinTemplate, const TickerColours& colours)
{
    QString style = skinTemplate;
    style.replace(QStringLiteral("[BGCOLOR]"), colours.background.name(QColor::HexRgb), Qt::CaseSensitive);
    style.replace(QStringLiteral("[TEXTCOLOR]"), colours.text.name(QColor::HexRgb), Qt::CaseSensitive);
    style.replace(QStringLiteral("[%FONTNAME]"), QLatin1String(kSkinFontName), Qt::CaseInsensitive);
    return style;
}

uint16_t gameFatigueBarWidth(const CPlayer* player)
{
    if (!player)
        return 0;
    // 750 seconds left give 40 pixels. The clamp precedes the cast because converting a negative
    // double to an unsigned type is undefined.
    return uint16_t(std::max(0.0, double(player->GameEnduranceLeft) / 1500.0 * 80.0));
}

uint16_t shiftFatigueBarWidth(const CPlayer* player)
{
    if (!player)
        return 0;
    return uint16_t(std::max(0.0, double(player->GameEnergy) / 100.0 * 60.0));
}
