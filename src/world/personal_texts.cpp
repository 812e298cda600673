// The words and links that staff tables, the staff profile and the top bar show for a staff member.
#include "world/personal.h"

#include "foundation/number_text.h"
#include "world/world_lookups.h"
#include "world/teams/team.h"

#include <QtCore/QCoreApplication>

namespace {

// The context must stay the same as in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation.
QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

// The array reference accepts tables of exactly five words, so the bound of 5 cannot drift from
// the table. A value of 5 or more gives an empty text.
QString preferenceWord(uint16_t value, const char* const (&words)[5])
{
    return value < 5 ? tr(words[value]) : QString();
}

// One of three texts kept for an operation, taken in turn.
QString& nextRingText(QString (&ring)[3], int& next)
{
    // The place moves 0, 1, 2, 0, so a text handed out by one call is overwritten by the third
    // call after it. Callers that keep a text longer must copy it.
    QString& text = ring[next];
    next = (next + 1) % 3;
    return text;
}

}  // namespace

QString CPersonal::GetPhysicalPreferenceText() const
{
    // The table holds only the marked keys. They are translated at each call, so a static table
    // does not fix the language. The order is the stored scale: 0 is the most physical, 4 the
    // least.
    static const char* const words[5] = {QT_TRANSLATE_NOOP("QObject", "Very Physical"),
                                         QT_TRANSLATE_NOOP("QObject", "Physical"),
                                         QT_TRANSLATE_NOOP("QObject", "Balanced"),
                                         QT_TRANSLATE_NOOP("QObject", "Non-physical"),
                                         QT_TRANSLATE_NOOP("QObject", "Very Non-Physical")};
    return preferenceWord(physicalPreference, words);
}

QString CPersonal::GetOffensivePreferenceText() const
{
    // This scale rises from defensive to offensive: 0 is "Very Defensive", 2 "Standard", 4 "Very
    // Offensive".
    static const char* const words[5] = {QT_TRANSLATE_NOOP("QObject", "Very Defensive"),
                                         QT_TRANSLATE_NOOP("QObject", "Defensive"),
                                         QT_TRANSLATE_NOOP("QObject", "Standard"),
                                         QT_TRANSLATE_NOOP("QObject", "Offensive"),
                                         QT_TRANSLATE_NOOP("QObject", "Very Offensive")};
    return preferenceWord(offensivePreference, words);
}

QString CPersonal::GetPatienceText(bool financial) const
{
    // One word for each pair of values; 18 and more are all excessive.
    static const char* const words[10] = {
        QT_TRANSLATE_NOOP("QObject", "Not At All"),    QT_TRANSLATE_NOOP("QObject", "Very Low"),
        QT_TRANSLATE_NOOP("QObject", "Low"),           QT_TRANSLATE_NOOP("QObject", "Below Average"),
        QT_TRANSLATE_NOOP("QObject", "Average"),       QT_TRANSLATE_NOOP("QObject", "Above Average"),
        QT_TRANSLATE_NOOP("QObject", "High"),          QT_TRANSLATE_NOOP("QObject", "Very High"),
        QT_TRANSLATE_NOOP("QObject", "Desperate"),     QT_TRANSLATE_NOOP("QObject", "Excessive")};
    // Both kinds of patience share the table. Halving picks the word: 7 gives index 3, "Below
    // Average", while 40 gives 20, which qMin holds at 9.
    const uint16_t value = financial ? financialPatience : patience;
    // "Desperate" stays the key the translations know for 16 and 17; in English a patience that high, a bar nearly
    // full, reads as what it is.
    const QString word = tr(words[qMin(value / 2, 9)]);
    // The test is on the translated word, so a language with its own word for the key keeps it.
    return word == QLatin1String("Desperate") ? QStringLiteral("Extremely High") : word;
}

QString CPersonal::GetConfidenceText() const
{
    // Each bound is exclusive and the first match wins, so the bands must stay in rising order. 9
    // is "Very Low", 10 is already "Low", and 90 or more passes them all to the last return.
    struct Band { uint16_t below; const char* word; };
    static const Band bands[] = {{10, QT_TRANSLATE_NOOP("QObject", "Very Low")},
                                 {25, QT_TRANSLATE_NOOP("QObject", "Low")},
                                 {45, QT_TRANSLATE_NOOP("QObject", "Below Average")},
                                 {65, QT_TRANSLATE_NOOP("QObject", "Average")},
                                 {80, QT_TRANSLATE_NOOP("QObject", "Above Average")},
                                 {90, QT_TRANSLATE_NOOP("QObject", "High")}};
    for (const Band& band : bands)
        if (confidence < band.below)
            return tr(band.word);
    return tr("Very High");
}

QString CPersonal::GetNameWithNickname() const
{
    const QString nickname = GetNickName();
    // The arg call with several texts fills all markers in one pass, so a percent sign inside a
    // name is not taken for a marker.
    if (!nickname.isEmpty())
        return QStringLiteral("%1 \"%2\" %3").arg(GetFirstName(), nickname, GetLastName());
    return QStringLiteral("%1 %2").arg(GetFirstName(), GetLastName());
}

const QString& CPersonal::GetTopBarNameLink() const
{
    // The ring is shared by all staff members, not kept per person, so links built for others use
    // up its places too.
    static QString ring[3];
    static int next = 0;
    QString first = GetFirstName();
    QString last = GetLastName();
    upperCaseName(first);
    upperCaseName(last);
    QString& link = nextRingText(ring, next);
    // The arg calls fill only the opening tag. The names are joined on afterwards, out of reach of
    // those calls.
    link = QStringLiteral("<a href=personal#%1 style=\"color: %2; font-family: Roboto; font-size: 30px;"
                          "text-decoration:none;\">")
               .arg(id)
               .arg(QStringLiteral("#FEFEF4"))
           + QStringLiteral("%1 %2").arg(first, last) + QStringLiteral("</a>");
    return link;
}

const QString& CPersonal::GetTopBarInfoLink() const
{
    // This ring is separate from the one for the name link, so asking for one kind of link does
    // not overwrite the other.
    static QString ring[3];
    static int next = 0;
    const CTeam* club = CTeam::get(teamId);
    const CTeam* nationalTeam = CTeam::getNational(nationalTeamId);
    QString team;
    // A club and a national team can be held together, and both are then shown. "UNEMPLOYED" needs
    // both lookups to find nothing.
    if (club && nationalTeam)
        team = club->GetFullName(-1) + QStringLiteral(" / Team ") + nationalTeam->GetFullName(-1);
    else if (club)
        team = club->GetFullName(-1);
    else if (nationalTeam)
        team = QStringLiteral("Team ") + nationalTeam->GetFullName(-1);
    else
        team = tr("UNEMPLOYED");
    // The first arg fills %1 and %2 together, then age and salary take %3 and %4. A translation
    // may reorder the markers, but must keep all four.
    const QString line = tr("%1 | %2 |  Age: %3 | Salary: %4")
                             .arg(GetJobText(), team)
                             .arg(GetAge())
                             .arg(moneyToString(salary));
    QString& link = nextRingText(ring, next);
    // The link target is the club's id, even where the line names only a national team.
    link = QStringLiteral("<a href=teamInfo#%1 style=\"color: %2;font-family: Roboto; font-size: 18px;"
                          "text-decoration:none\">")
               .arg(teamId)
               .arg(QStringLiteral("#FEFEF4"))
           + line + QStringLiteral("</a>");
    return link;
}
