// The source tree as the layout tests read it: files, the checkout's folder and the code with its comments and
// literals blanked.
#include "layout/source_text.h"

#include "support/test_environment.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace rkv_layout {

// Reads and writes UTF-8 text files, finds the checkout's root and blanks whatever isn't code in
// C++ text. A file that can't be opened gives an empty text when read and false when written. The
// blanking works on text in memory only.
QString readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString checkoutFolder()
{
    // canonicalPath() resolves the /.. and any symbolic links, and gives an empty string if the
    // folder doesn't exist.
    return QDir(rkv_test::ProgramEnvironment::checkoutDataFolder() + QStringLiteral("/..")).canonicalPath();
}

bool writeFile(const QString& path, const QString& text)
{
    // QFile creates a missing file but not its folders, so these come first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    return true;
}

// One pass with a state for each kind of text. Every blanked character becomes one space, so
// offsets and line numbers match the input. The quotes stay: "a\"b" becomes a pair of quotes
// around four spaces.
QString codeOnly(const QString& text)
{
    QString code = text;
    enum { Code, Line, Block, Text, Char } state = Code;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == QLatin1Char('/') && next == QLatin1Char('/'))
                state = Line;
            else if (c == QLatin1Char('/') && next == QLatin1Char('*'))
                state = Block;
            else if (c == QLatin1Char('"'))
                state = Text;
            else if (c == QLatin1Char('\'') && !(i > 0 && code[i - 1].isLetterOrNumber()))
                state = Char;  // not the digit separator of 1'000
            else
                continue;
            if (state == Line || state == Block)
                code[i] = QLatin1Char(' ');
            break;
        case Line:
            if (c == QLatin1Char('\n'))
                state = Code;
            else
                code[i] = QLatin1Char(' ');
            break;
        case Block:
            if (c == QLatin1Char('*') && next == QLatin1Char('/')) {
                code[i] = code[i + 1] = QLatin1Char(' ');
                ++i;
                state = Code;
            } else if (c != QLatin1Char('\n')) {
                code[i] = QLatin1Char(' ');
            }
            break;
        case Text:
        case Char:
            if (c == QLatin1Char('\\')) {
                code[i] = QLatin1Char(' ');
                // The escaped character goes with its backslash, so \" doesn't end the literal.
                if (i + 1 < code.size() && code[i + 1] != QLatin1Char('\n'))
                    code[++i] = QLatin1Char(' ');
            } else if (c == QLatin1Char(state == Text ? '"' : '\'') || c == QLatin1Char('\n')) {
                // A line break also ends the literal, so a stray quote blanks no further than its
                // own line.
                state = Code;
            } else {
                code[i] = QLatin1Char(' ');
            }
            break;
        }
    }
    return code;
}

}  // namespace rkv_layout
