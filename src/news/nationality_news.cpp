// The world's nationality news: new citizens and national-team allegiance switches.
#include "news/nationality_news.h"

#include "foundation/globals.h"
#include "news/message.h"
#include "news/news_frame.h"
#include "world/nation.h"
#include "world/players/player.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

namespace {

// Posts two world news items whose bodies list players under their nations, one line per nation
// with the players separated by commas. PostAllegianceSwitchNews follows the order of its input
// and opens a line whenever the nation changes, while PostNewCitizensNews sorts the nations itself
// and accepts players in any order. Both finish in postWorldNews, which delivers to all managers.
// A nation is passed around as its index in g_NationList, and nationAt turns an index outside the
// list into null.
const Nation* nationAt(int32_t index)
{
    return index >= 0 && index < g_NationList.size() ? g_NationList.at(index) : nullptr;
}

QString entry(const CPlayer& player)
{
    // Both texts go into a single arg call, so a percent sign with a digit inside the player's
    // link is not taken for a place marker.
    return QStringLiteral("%1 (%2)").arg(player.GetLinkHtml(LINK_FULL_NAME), player.GetPositionShort(false));
}

QString sortName(const Nation& nation)
{
    QString name = nation.GetName();
    // The space is part of the test, so only the separate article is cut: "The Gambia" sorts as
    // "Gambia". The printed name keeps its article.
    if (name.startsWith(QLatin1String("The ")))
        name = name.mid(4);
    return name;
}

void postWorldNews(const QString& title, const QString& body)
{
    Message* m = newNewsItem(CategoryGeneralNews, DeliverToAll, 2, SenderWorld, -1);
    m->SetTitle(title);
    m->SetBody(body);
    DeliverMessage(m, false);
}

}  // namespace

void PostAllegianceSwitchNews(const QList<CPlayer*>& players)
{
    if (players.isEmpty())
        return;
    // The announcement is the international federation's, under no real body's name.
    QString body = QCoreApplication::translate(
                       "QObject", "The international federation has announced the list of all players who've "
                                  "expressed a desire to change their designated national team for the upcoming "
                                  "season and meet the necessary eligibility requirements. The following countries "
                                  "now have newly-eligible players for their national teams:") +
                   QStringLiteral("<br>");
    // Null also stands for an unknown nation, so this start value cannot show that no line is open
    // yet. Without the extra flag, a first player of unknown nation would be joined to the
    // introduction with a comma.
    const Nation* previous = nullptr;
    bool first = true;
    for (const CPlayer* player : players) {
        if (!player)
            continue;
        const Nation* nation = nationAt(player->nation);
        // Players of nations A, A, B give the lines "A: p1, p2" and "B: p3". The order A, B, A
        // would print A twice, which is why the caller has to sort the list.
        if (first || nation != previous)
            body += QStringLiteral("<br>%1: %2").arg(nation ? nation->GetName() : QString(), entry(*player));
        else
            body += QStringLiteral(", ") + entry(*player);
        previous = nation;
        first = false;
    }
    postWorldNews(QCoreApplication::translate("QObject", "National Team Allegiance Switches for this Season Announced"),
                  body);
}

void PostNewCitizensNews(const QList<QPair<CPlayer*, int32_t>>& players)
{
    if (players.isEmpty())
        return;
    QString body =
        QCoreApplication::translate(
            "QObject", "The following players, having spent a considerable amount of time in another country, have "
                       "now acquired citizenship in that country. This does not mean they're immediately eligible "
                       "to play internationally for that country, but they now may opt to do so at some point in "
                       "the future. The following countries have gained new citizens:") +
        QStringLiteral("<br>");
    QList<int32_t> nations;
    // Indices are collected because the players are paired with indices. Leaving out null entries
    // here is what lets the sort and the loop below use each nation without a check.
    for (int i = 0; i < g_NationList.size(); ++i)
        if (g_NationList.at(i))
            nations.append(i);
    std::stable_sort(nations.begin(), nations.end(), [](int32_t a, int32_t b) {
        return sortName(*g_NationList.at(a)) < sortName(*g_NationList.at(b));
    });
    // Each nation scans the whole player list, so its players keep the order they came in. A
    // player paired with two nations appears under both, and a nation nobody gained prints no
    // line.
    for (int32_t nation : qAsConst(nations)) {
        bool opened = false;
        for (const auto& gained : players) {
            if (!gained.first || gained.second != nation)
                continue;
            if (!opened)
                body += QStringLiteral("<br>%1: %2").arg(nationAt(nation)->GetName(), entry(*gained.first));
            else
                body += QStringLiteral(", ") + entry(*gained.first);
            opened = true;
        }
    }
    postWorldNews(QCoreApplication::translate("QObject", "Players Gain New Nationalities"), body);
}
