// The credits screen without widgets: its sections, the rows they make in the two columns, and the notice lines.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

// A heading with the people it names, followed by a few empty rows before the next section.
struct CreditSection
{
    const char* heading;  // untranslated; the screen passes it through its translation
    QStringList names;
    int spacerRows = 0;
};

// One row of a credits column: the heading cell is filled on the first row of a section only; a spacer row has
// neither heading nor name.
struct CreditRow
{
    QString heading;
    QString name;
};

// The development team's column and the research and testing column, in the order shown.
const QVector<CreditSection>& teamCreditSections();
const QVector<CreditSection>& researchCreditSections();

// The rows of a column: each section's names, its heading beside the first, then its spacer rows. The headings are
// given through `translate`, so that the screen's translation applies.
QVector<CreditRow> creditRows(const QVector<CreditSection>& sections, QString (*translate)(const char*) = nullptr);

// The two lines under the columns: the rights notice, and where the world's data comes from.
QStringList creditNoticeLines();
