// The credits' sections and people, and how they become the rows of the screen's columns.
#include "app/start/credits_rows.h"

#include "services/web_addresses.h"

#include <QtCore/QCoreApplication>

// Holds the credits as fixed tables of sections and flattens them into rows of heading and name.
// Headings stay untranslated in the tables and go through the translate function whenever
// creditRows runs, while names are used as written. The tables are built on first use and handed
// out by reference, so callers share one copy and cannot change it.
const QVector<CreditSection>& teamCreditSections()
{
    // QT_TRANSLATE_NOOP only marks a heading for the translation files and leaves the literal as
    // it is. Translating here instead would fix the headings in the language of the first call,
    // because the table is built once.
    static const QVector<CreditSection> sections = {
        {QT_TRANSLATE_NOOP("CreditsScreen", "Lead Developers"), {"Hallvard Ostberg", "Mirela Tannock"}, 1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Producer"), {"Corin Abelsford"}, 1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Marketing & PR"),
         {"Talia Brenmoor", "Oskar Liddane", "Petra Vauclair", "Janek Hollowell", "Ines Marwick", "Ruben Stadlow",
          "Maelle Orbury"},
         1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Artwork & Design"), {"Sunniva Garrow"}, 1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Additional Coding"),
         {"Dmitri Kelloway", "Agnes Pruhl", "Tobin Ferrand", "Yuki Aldermoss"},
         1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "European Head Researchers"), {"Lasse Vennholm", "Katrin Oberwald"}, 0},
    };
    return sections;
}

const QVector<CreditSection>& researchCreditSections()
{
    // Adjacent string literals join into one, so the fonts entry of the last section is a single
    // name spread over two lines, and a comma left out between two names would merge them
    // silently.
    static const QVector<CreditSection> sections = {
        {QT_TRANSLATE_NOOP("CreditsScreen", "Player/League Research and testing:"),
         {"Anders Fjellmark", "Bettina Crowhurst", "Calum Rennigan", "Dagny Sorvik", "Emeric Tallow", "Freya Holmquist",
          "Gideon Marsh-Paley", "Hanne Lindqvast", "Ivo Brachetti", "Jorunn Skaile", "Kasimir Dobrec", "Linnea Faltberg",
          "Matthis Caudron", "Nils Ekerholt", "Orla Quennell", "Pavel Strnadek", "Quinn Harrowgate", "Ragna Velde",
          "Silas Wetherby", "Tuula Kaarnio", "Ulric Penhallow"},
         2},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Face Uniforms:"), {"Vera Castelnau"}, 1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Name Database:"), {"Wendell Arkwright"}, 1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Game Text and Storylines:"),
         {"Astrid Kolvenbach", "Bram Oudekerk", "Cecily Thornbury", "Dario Velluti", "Elin Svartdal", "Fergus Maclaren",
          "Greta Hultqvist", "Hamish Dunleavy"},
         1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Testing:"),
         {"Ada Perrowne",     "Birger Nystad",    "Clara Wendlinger", "Dorian Aske",      "Edda Rimmington",
          "Felix Gaudreaux",  "Gunnhild Osk",     "Hector Lamberth",  "Ilse Brandvold",   "Jasper Quillan",
          "Karoliina Mets",   "Leopold Stavner",  "Mina Holloway",    "Noah Ferreby",     "Oda Kristvik",
          "Pierce Wallenby",  "Rosalind Tark",    "Sander Moe-Halvik", "Thea Gunnerside", "Urban Kostelec",
          "Valter Ringmark",  "Wilma Skarstedt",  "Xavier Penrose",   "Yrsa Hedelund",    "Zeno Battaglin",
          "Alvar Steinbeck",  "Brenna Colquhoun", "Casimir Lindgaard", "Delphine Arceneau", "Eskil Brandt",
          "Frida Vallnes",    "Gustaf Ornholm"},
         1},
        {QT_TRANSLATE_NOOP("CreditsScreen", "Additional thanks to:"),
         {"Qt 5 (Debian qtbase5-dev)", "GoogleTest (Debian googletest)", "Roboto and DejaVu fonts (Debian fonts-roboto, "
          "fonts-dejavu)"},
         2},
    };
    return sections;
}

// A section with two names and one spacer row gives three rows: the heading with the first name,
// an empty heading with the second, and an empty row.
QVector<CreditRow> creditRows(const QVector<CreditSection>& sections, QString (*translate)(const char*))
{
    QVector<CreditRow> rows;
    for (const CreditSection& section : sections) {
        // Without a translate function the heading appears as written in the table, read as UTF-8.
        const QString heading = translate ? translate(section.heading) : QString::fromUtf8(section.heading);
        // Only the first name's row carries the heading; the others get an empty one, so the
        // heading is not repeated down the column.
        for (int i = 0; i < section.names.size(); ++i)
            rows.append(CreditRow{i == 0 ? heading : QString(), section.names.at(i)});
        // A section without names still shows its heading.
        if (section.names.isEmpty())
            rows.append(CreditRow{heading, QString()});
        // Spacers are also added after the last section, so a column ends with empty rows unless
        // that section's count is 0, as in the team table.
        for (int i = 0; i < section.spacerRows; ++i)
            rows.append(CreditRow{});
    }
    return rows;
}

QStringList creditNoticeLines()
{
    // The address is put in after the translation lookup, so a translated text must keep its %1 or
    // the address is not shown.
    return {QCoreApplication::translate("CreditsScreen",
                                        "Rinkvale 4 and its world data are the work of the Rinkvale team. Every "
                                        "club, league and person in the game is fictional."),
            QCoreApplication::translate("CreditsScreen", "The world's data is made by our research team: %1")
                .arg(websiteAddress().toString())};
}
