// Screen tour report: a saved game (a kept folder of a long career, say) opened in the real main window, offscreen,
// and every screen the navigator opens shown in turn, with the pages a long career fills most (a retired star's
// and an active veteran's player page, the hall of fame's views), each opened twice. Prints each opening's wall
// time (the screen's fill, its layout and one paint of the window) and the slowest, so that an early and a late
// season's folder can be set side by side and a screen whose opening grows with the years behind the world shows.
//
//   screen_tour_report --save FOLDER [--top N] [--only TEXT] [--repeat K] [--saves N] [--shots DIR] [--size WxH]
//
// --saves N saves the game N times through the game menu's save entry after the load (its progress dialog and the
// message that it is done, as the user sees them), each save timed, before the screens.
// --only opens only the requests whose name holds TEXT ("screen 55", "hall of fame"), --repeat K times each rather
// than twice (for a profile of one screen's opening).
// --shots DIR writes each request's window as its last opening left it to DIR/<request>.png, with the window at
// --size (1920x1080 by default; 1440x900 is the window the program opens on such a screen until the player
// chooses another size), so that a long career's screens can be looked at as a player sees them. Without --shots
// the window is the program's own, 1440x900.
// The folder is copied into the program's own saved games folder first; FOLDER is only read.
#include "process_clock.h"
#include "window_program_tree.h"
#include "app/navigation/screen_request.h"
#include "app/shell/screen_base.h"
#include "database/database.h"
#include "ui/navigation/menus/game_menu.h"
#include "ui/navigation/upper_area.h"
#include "world/players/player.h"
#include "world/world_state.h"

#include <QtCore/QDir>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The request a player's road opens the screen with: a screen that shows a subject (a statistic's leaders, an
// award group, a scouting list, a finished season) gets one its menu entries or links give, so that its picture
// shows what a player sees there; any other screen opens by its id, as its menu entry opens it.
ScreenRequest requestOnPlayersRoad(ScreenId id)
{
    const int finished = g_WorldState ? g_WorldState->current_year - 1 : -1;
    constexpr int kPointsLeaders = 521;
    constexpr int kGoalsLeaders = 518;
    switch (id) {
    case ScreenId::TeamHistoryLeaderboardsCareer: return ScreenRequest::teamHistoryLeaderboardsCareer(kPointsLeaders);
    case ScreenId::TeamHistoryLeaderboardsSeason: return ScreenRequest::teamHistoryLeaderboardsSeason(kGoalsLeaders);
    case ScreenId::LeagueHistoryLeaderboardsCareer:
        return ScreenRequest::leagueHistoryLeaderboardsCareer(kPointsLeaders);
    case ScreenId::LeagueHistoryLeaderboardsSeason:
        return ScreenRequest::leagueHistoryLeaderboardsSeason(kPointsLeaders);
    case ScreenId::LeagueHistoryAwards: return ScreenRequest::leagueHistoryAwards(0);
    case ScreenId::CentralScouting: return ScreenRequest::centralScouting(0);
    case ScreenId::TeamHistorySeason: return ScreenRequest::teamHistorySeason(finished);
    case ScreenId::LeagueHistorySeason: return ScreenRequest::leagueHistorySeason(finished);
    case ScreenId::LeagueHistorySeasonStandings: return ScreenRequest::leagueHistorySeasonStandings(finished);
    case ScreenId::LeagueHistorySeasonPlayoffs: return ScreenRequest::leagueHistorySeasonPlayoffs(finished, 0);
    default: return ScreenRequest::byId(id);
    }
}

// Screens the tour leaves alone: the live game's and the simulation's (they play), the match day's preview and the
// live game's report (without a game the report leaves no screen on view, which every later opening replaces, and
// the preview hides the top bar, which only the game it leads to gives back: every screen after either would be
// timed and drawn as no user sees it), the editors, the start and credits pages, the season's turn and the
// expansion's steps (they act on the world when they open).
bool leftOut(ScreenId id)
{
    switch (id) {
    case ScreenId::Sim:
    case ScreenId::Game:
    case ScreenId::GameLineup:
    case ScreenId::GamePreview:
    case ScreenId::GameReport:
    case ScreenId::GameTactics:
    case ScreenId::GameFinal:
    case ScreenId::GameStats:
    case ScreenId::NextSeason:
    case ScreenId::Start:
    case ScreenId::Credits:
    case ScreenId::PlayerEdit:
    case ScreenId::PersonalEdit:
    case ScreenId::LeagueEdit:
    case ScreenId::TeamEdit:
    case ScreenId::ProtectPlayers:
    case ScreenId::RemovePlayers:
    case ScreenId::ContractOffer:
        return true;
    default:
        return false;
    }
}

struct Opening {
    QString name;
    double first = 0.0;   // ms, the first opening
    double second = 0.0;  // ms, the same request again (the mean of the repeats)
};

// The player with the most regular-season career points in the list: the page a long career fills most.
int mostPointsIn(const QList<CPlayer*>& list)
{
    int best = -1;
    int bestPoints = -1;
    for (int i = 0; i < list.size(); ++i) {
        CPlayer* player = list.at(i);
        if (!player || player->IsSlotFree())
            continue;
        player->SumCareerSkaterStats(-1, 1, -1, -1);  // every league's regular seasons (kind -1 would sum none)
        const int points = player->SkaterTotals().Goals + player->SkaterTotals().Assists;
        if (points > bestPoints) {
            bestPoints = points;
            best = i;
        }
    }
    return best;
}

double timedOpening(BaseScreen* base, QWidget* window, const ScreenRequest& request)
{
    const Clock start = Clock::now();
    base->openScreen(request);
    settle();
    window->grab();  // one paint of the whole window, as the screen's first showing takes
    return (Clock::now() - start).wall;
}

}  // namespace

int main(int argc, char** argv)
{
    QString save;
    int top = 15;
    QString only;
    int repeat = 2;
    int saves = 0;
    QString shots;
    QSize size(1920, 1080);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc)
            save = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--top") == 0 && i + 1 < argc)
            top = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc)
            repeat = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--saves") == 0 && i + 1 < argc)
            saves = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            shots = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            int width = 0, height = 0;
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
                size = QSize(width, height);
        }
    }
    if (save.isEmpty() || !QDir(save).exists()) {
        std::fprintf(stderr, "usage: screen_tour_report --save FOLDER [--top N] [--only TEXT] [--repeat K] [--saves N] "
                             "[--shots DIR] [--size WxH]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    ProgramTree tree;
    // With pictures the window is the size a player chooses in the settings; the timings keep the program's
    // window for a 1920 by 1080 screen, 1440 by 900, whatever the pictures' size.
    if (!shots.isEmpty() && !tree.chooseWindowSize(size)) {
        std::fprintf(stderr, "the window size cannot be chosen\n");
        return 1;
    }
    BaseScreen* base = tree.start() ? tree.window->baseScreen() : nullptr;
    if (!base) {
        std::fprintf(stderr, "the window did not start\n");
        return 1;
    }
    base->closeDialog();
    settle();
    const QString copy = copySave(save);
    const Clock loadStart = Clock::now();
    if (!openCopiedSave(base, copy)) {
        std::fprintf(stderr, "the save does not open in the window\n");
        return 1;
    }
    const Clock load = Clock::now() - loadStart;
    std::printf("%s: opened in the window in %.0f ms (CPU %.0f); %d active and %d retired players\n",
                qPrintable(save), load.wall, load.cpu, int(g_PlayerList.size()), int(g_RetiredPlayerList.size()));
    for (int k = 0; k < saves; ++k) {
        UpperArea* bar = base->upperArea();
        bar->OpenGameMenu();
        settle();
        auto* menu = bar->findChild<GameMenu*>(QStringLiteral("UpperAreaMenu"));
        if (!menu) {
            std::fprintf(stderr, "the game menu does not open\n");
            return 1;
        }
        const Clock saveStart = Clock::now();
        menu->SaveGame();
        settle();
        const Clock saved = Clock::now() - saveStart;
        std::printf("  save %d through the game menu: %.0f ms (CPU %.0f)\n", k + 1, saved.wall, saved.cpu);
        while (base->currentDialog())
            base->closeDialog();
        bar->closeDropDown();
        settle();
    }
    std::fflush(stdout);  // a profiler attached from here on sees the openings alone

    std::vector<std::pair<QString, ScreenRequest>> requests;
    for (const ScreenId id : kScreenIds) {
        if (!leftOut(id) && screenCanOpen(id))
            requests.emplace_back(QStringLiteral("screen %1").arg(screenNumber(id)), requestOnPlayersRoad(id));
    }
    const int retiredStar = mostPointsIn(g_RetiredPlayerList);
    const int activeStar = mostPointsIn(g_PlayerList);
    if (retiredStar >= 0)
        requests.emplace_back(QStringLiteral("retired star's page"), ScreenRequest::playerInfo(retiredStar, true));
    if (activeStar >= 0)
        requests.emplace_back(QStringLiteral("active veteran's page"), ScreenRequest::playerInfo(activeStar, false));
    for (int mode = 0; mode < 3; ++mode)
        requests.emplace_back(QStringLiteral("hall of fame view %1").arg(mode), ScreenRequest::hallOfFame(mode));

    QWidget* window = tree.window.get();
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    std::vector<Opening> openings;
    double total = 0.0;
    // What the openings leave on the heap: what a screen keeps once shown (a board's index, say) shows here.
    const size_t heapBefore = mallinfo2().uordblks;
    for (const auto& [name, request] : requests) {
        if (!only.isEmpty() && !name.contains(only))
            continue;
        Opening o;
        o.first = timedOpening(base, window, request);
        for (int k = 1; k < repeat; ++k)
            o.second += timedOpening(base, window, request) / (repeat - 1);
        const ScreenBase* shown = base->currentScreen();
        o.name = shown ? QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(shown->metaObject()->className()))
                       : name + QStringLiteral(" (none shown)");
        total += o.first + o.second * (repeat - 1);
        // A page that hides the top bar (the achievements) gives it back through its BACK, which the tour does
        // not press: the game's own road back restores it, so that the next screens are opened as the user sees them.
        const bool barHidden = base->upperArea() && base->upperArea()->isHidden();
        if (!shots.isEmpty())
            window->grab().save(QDir(shots).filePath(QString(name).replace(QLatin1Char(' '), QLatin1Char('_')) +
                                                     QStringLiteral(".png")));
        openings.push_back(o);
        if (barHidden) {
            base->closeStartScreenFromGame();
            settle();
        }
    }
    std::sort(openings.begin(), openings.end(),
              [](const Opening& a, const Opening& b) { return a.first + a.second > b.first + b.second; });
    std::printf("%d requests opened %d times each in %.0f ms; the slowest (first opening and the mean of the others, ms):\n",
                int(openings.size()), repeat, total);
    for (int i = 0; i < int(openings.size()) && i < top; ++i)
        std::printf("  %8.1f %8.1f  %s\n", openings[size_t(i)].first, openings[size_t(i)].second,
                    qPrintable(openings[size_t(i)].name));
    const size_t heapAfter = mallinfo2().uordblks;
    std::printf("heap in use before the first opening %.1f MiB, after the last %.1f MiB (%+.1f MiB)\n",
                double(heapBefore) / 1048576.0, double(heapAfter) / 1048576.0,
                (double(heapAfter) - double(heapBefore)) / 1048576.0);
    tree.stop();
    return 0;
}
