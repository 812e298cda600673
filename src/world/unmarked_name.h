// A name without its accents ("Québec" as "Quebec"), kept beside the name it was made from.
#pragma once

#include <QtCore/QString>

// The text without its accents: decomposed, with the combining marks dropped.
QString withoutMarks(const QString& text);

// withoutMarks of a record's name, made once and answered from memory while the name stays the one it was made
// from: asked for another name it is made anew, so it never stands for a name changed since. The membership tests
// ask for the few states' names again and again (a draft asks for every prospect and every scout), and the
// normalization costs far more than the comparison.
class UnmarkedName
{
public:
    const QString& of(const QString& name) const
    {
        if (!m_made || name != m_source) {
            m_source = name;
            m_unmarked = withoutMarks(name);
            m_made = true;
        }
        return m_unmarked;
    }

private:
    mutable QString m_source;
    mutable QString m_unmarked;
    mutable bool m_made = false;
};
