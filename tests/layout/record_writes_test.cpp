// The widget layer changes the world only through the command layer: no file under src/ui or src/app/shell assigns
// a field of a world record, steps one, fills or empties one of its lists or calls one of its setters; and the
// screens' rules that still write records do not grow in number.
#include "layout/source_text.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The classes of the headers of some folders: each one's data members with the core of their types, its setters
// and methods, its bases and whether it looks itself up (a record: "static T* get(").
struct ClassShape
{
    std::map<QString, QString> members;  // name -> the core of its type ("CTeam" of "const CTeam*")
    std::set<QString> methods;
    std::set<QString> bases;
    bool looksItselfUp = false;
};
using ClassShapes = std::map<QString, ClassShape>;

// The word a declared type stands on: "CTeam" of "const CTeam*", "vector" of "std::vector<CPlayer*>".
QString coreType(QString type)
{
    static const QRegularExpression qualifiers(
        QStringLiteral("\\b(const|static|mutable|inline|constexpr|volatile|struct|class|typename)\\b"));
    type.remove(qualifiers);
    type = type.trimmed();
    static const QRegularExpression leading(QStringLiteral("^([\\w:]+)"));
    const QString word = leading.match(type).captured(1);
    return word.section(QStringLiteral("::"), -1);
}

// A declared type as the checker keeps it: its core, after "=" when it is held by value (a copy of a record is
// not the world's record), "CTeam" of "CTeam*", "=TacticTemplate" of "TacticTemplate", "=QList<CPlayer*>".
QString declaredKind(const QString& type)
{
    const QString t = type.trimmed();
    if (t.contains(QLatin1Char('<')))
        return QLatin1Char('=') + t.left(t.lastIndexOf(QLatin1Char('>')) + 1).trimmed();
    return t.contains(QLatin1Char('*')) || t.contains(QLatin1Char('&')) ? coreType(t) : QLatin1Char('=') + coreType(t);
}

// The first argument of a template type: "CPlayer" of "QList<CPlayer*>".
QString elementType(const QString& type)
{
    const int open = type.indexOf(QLatin1Char('<'));
    return open < 0 ? QString() : coreType(type.mid(open + 1));
}

// The body of the class whose opening brace is at `open`, with what its nested braces hold blanked.
QString topLevelBody(const QString& code, int open, int* end)
{
    QString body;
    int depth = 1;
    int i = open + 1;
    for (; i < code.size() && depth > 0; ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}'))
            --depth;
        if (depth == 0)
            break;
        body += depth == 1 || c == QLatin1Char('\n') ? c : QLatin1Char(' ');
    }
    *end = i;
    return body;
}

void readClasses(const QString& code, ClassShapes& shapes, std::map<QString, std::set<QString>>& memberTypes)
{
    static const QRegularExpression head(
        QStringLiteral("\\b(?:class|struct)\\s+(\\w+)\\s*(?:final\\s*)?(?::\\s*([^{;()]*))?\\{"));
    static const QRegularExpression member(
        QStringLiteral("^\\s*(?!(?:return|using|typedef|friend|static_assert|public|private|protected|case|delete|"
                       "goto|enum|template)\\b)([A-Za-z_][\\w:<>,\\s\\*&]*?[\\s\\*&])(\\w+)\\s*(?:\\[[^\\]]*\\]\\s*)*"
                       "(?:=[^;]*|\\{[^;]*\\})?;"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression method(QStringLiteral("\\b(\\w+)\\s*\\("));
    static const QRegularExpression lookup(QStringLiteral("\\bstatic\\s+\\w+\\s*\\*\\s*get\\s*\\("));
    static const QRegularExpression base(QStringLiteral("(\\w+)\\s*(?:<[^>]*>)?\\s*(?:,|$)"));
    for (auto it = head.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        int end = 0;
        const QString body = topLevelBody(code, m.capturedEnd() - 1, &end);
        ClassShape& shape = shapes[m.captured(1)];
        for (auto b = base.globalMatch(m.captured(2).trimmed()); b.hasNext();)
            shape.bases.insert(b.next().captured(1));
        for (auto d = member.globalMatch(QLatin1Char('\n') + body); d.hasNext();) {
            const QRegularExpressionMatch dm = d.next();
            const QString type = dm.captured(1);
            if (type.contains(QLatin1Char('(')))
                continue;
            shape.members[dm.captured(2)] = coreType(type);
            memberTypes[dm.captured(2)].insert(declaredKind(type));
        }
        for (auto f = method.globalMatch(body); f.hasNext();)
            shape.methods.insert(f.next().captured(1));
        shape.looksItselfUp = shape.looksItselfUp || lookup.match(body).hasMatch();
    }
}

std::map<QString, QString> sourceFiles(const QString& root, const QString& folder)
{
    std::map<QString, QString> code;
    const QDir base(root);
    QDirIterator files(root + QLatin1Char('/') + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        code[base.relativeFilePath(path)] = rkv_layout::codeOnly(rkv_layout::readFile(path));
    }
    return code;
}

// What the checker knows of the source tree: the world's records and their fields and setters, the names the
// widget layer and the screens' rules declare for themselves, and every member's type by name.
struct RecordKnowledge
{
    std::set<QString> records;
    std::set<QString> fields;        // the data members of the records
    std::set<QString> setters;       // the records' Set… / set… methods
    std::set<QString> ownNames;      // members and methods of the widget layer's and the screens' rules' classes
    std::map<QString, std::set<QString>> memberTypes;  // member name -> the core types it is declared with
};

const QStringList kRecordFolders = {QStringLiteral("world"), QStringLiteral("database"), QStringLiteral("engine"),
                                    QStringLiteral("ai"), QStringLiteral("news")};

RecordKnowledge readRecords(const QString& srcRoot)
{
    RecordKnowledge k;
    ClassShapes world;
    for (const QString& folder : kRecordFolders)
        for (const auto& file : sourceFiles(srcRoot, folder))
            if (file.first.endsWith(QLatin1String(".h")))
                readClasses(file.second, world, k.memberTypes);
    // A record looks itself up; a contract is one of a player's records; a record's bases are records too.
    for (const auto& shape : world)
        if (shape.second.looksItselfUp)
            k.records.insert(shape.first);
    k.records.insert(QStringLiteral("Contract"));
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& record : std::set<QString>(k.records)) {
            const auto shape = world.find(record);
            if (shape == world.end())
                continue;
            for (const QString& b : shape->second.bases)
                if (world.count(b) && k.records.insert(b).second)
                    grew = true;
        }
    }
    static const QRegularExpression setter(QStringLiteral("^(Set|set[A-Z])"));
    for (const QString& record : k.records) {
        const ClassShape& shape = world.at(record);
        for (const auto& m : shape.members)
            k.fields.insert(m.first);
        for (const QString& m : shape.methods)
            if (setter.match(m).hasMatch())
                k.setters.insert(m);
    }
    ClassShapes above;
    for (const QString& folder : {QStringLiteral("ui"), QStringLiteral("app")})
        for (const auto& file : sourceFiles(srcRoot, folder))
            if (file.first.endsWith(QLatin1String(".h")))
                readClasses(file.second, above, k.memberTypes);
    for (const auto& shape : above) {
        for (const auto& m : shape.second.members)
            k.ownNames.insert(m.first);
        k.ownNames.insert(shape.second.methods.begin(), shape.second.methods.end());
    }
    return k;
}

enum class Known { Record, Other, Unknown };

const QStringList kNotTypes = {QStringLiteral("return"), QStringLiteral("else"), QStringLiteral("delete"),
                               QStringLiteral("case"), QStringLiteral("throw"), QStringLiteral("new"),
                               QStringLiteral("goto"), QStringLiteral("sizeof"), QStringLiteral("emit")};

// The declared type of the name at `at` in one file's code: its last declaration before that place in the file
// ("CTeam* team", "const Contract& c", "auto* p = CPlayer::get(…)", "for (CPlayer* p : …)").
QString declaredType(const QString& code, const QString& name, int at)
{
    const QString n = QRegularExpression::escape(name);
    const QRegularExpression typed(
        QStringLiteral("([A-Za-z_][\\w:]*(?:<[^;{}()]*>)?)\\s*(?:const\\s*)?([*&]*)\\s*(?:const\\s*)?\\b%1\\s*"
                       "(?=[=;,)\\[{:(])").arg(n));
    const QRegularExpression looked(QStringLiteral("\\bauto\\s*[*&]?\\s*%1\\s*=\\s*(\\w+)::get\\s*\\(").arg(n));
    QString found;
    int foundAt = -1;
    for (auto it = typed.globalMatch(code.left(at)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString type = m.captured(1);
        if (kNotTypes.contains(type) || type == QLatin1String("auto"))
            continue;
        found = declaredKind(type + m.captured(2));
        foundAt = m.capturedStart();
    }
    for (auto it = looked.globalMatch(code.left(at)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() > foundAt) {
            found = m.captured(1);
            foundAt = m.capturedStart();
        }
    }
    return found;
}

Known kindOf(const RecordKnowledge& k, const QString& type)
{
    if (type.isEmpty())
        return Known::Unknown;
    if (type.startsWith(QLatin1Char('=')))
        return Known::Other;  // a value: a copy, not the world's record
    return k.records.count(coreType(type)) ? Known::Record : Known::Other;
}

// What the object before the "." or "->" at `op` is: a record, something else, or not known from the file.
Known objectKind(const RecordKnowledge& k, const QString& code, int op)
{
    int i = op - 1;
    while (i >= 0 && code[i].isSpace())
        --i;
    if (i < 0)
        return Known::Unknown;
    bool indexed = false;
    if (code[i] == QLatin1Char(']')) {  // list[i]->field: the list's element
        int depth = 0;
        for (; i >= 0; --i) {
            if (code[i] == QLatin1Char(']'))
                ++depth;
            else if (code[i] == QLatin1Char('[') && --depth == 0)
                break;
        }
        --i;
        indexed = true;
    } else if (code[i] == QLatin1Char(')')) {  // CTeam::get(id)->field: what the lookup answers
        int depth = 0;
        for (; i >= 0; --i) {
            if (code[i] == QLatin1Char(')'))
                ++depth;
            else if (code[i] == QLatin1Char('(') && --depth == 0)
                break;
        }
        static const QRegularExpression lookup(QStringLiteral("(\\w+)\\s*::\\s*get\\s*$"));
        const QRegularExpressionMatch m = lookup.match(code.left(std::max(0, i)));
        return m.hasMatch() ? kindOf(k, m.captured(1)) : Known::Unknown;
    }
    int end = i + 1;
    while (i >= 0 && (code[i].isLetterOrNumber() || code[i] == QLatin1Char('_')))
        --i;
    const QString name = code.mid(i + 1, end - i - 1);
    if (name.isEmpty())
        return Known::Unknown;
    if (name == QLatin1String("this"))
        return Known::Other;
    int j = i;
    while (j >= 0 && code[j].isSpace())
        --j;
    const bool memberOfSomething = j >= 1 && ((code[j] == QLatin1Char('.')) ||
                                              (code[j] == QLatin1Char('>') && code[j - 1] == QLatin1Char('-')));
    QString type = memberOfSomething ? QString() : declaredType(code, name, i + 1);
    if (type.isEmpty()) {
        const auto types = k.memberTypes.find(name);
        if (types == k.memberTypes.end() || types->second.size() != 1)
            return Known::Unknown;
        type = *types->second.begin();
        if (indexed)
            type = elementType(type);
    } else if (indexed) {
        type = elementType(type);  // the element of a list held by value is the list's pointer to a record
    }
    return kindOf(k, type);
}

// The places of one file of the widget layer that change a record: "file:line: what".
QStringList recordWrites(const RecordKnowledge& k, const QString& path, const QString& code)
{
    QStringList writes;
    static const QRegularExpression assigned(QStringLiteral(
        "(->|\\.)\\s*(\\w+)\\s*(?:\\[[^\\]]*\\]\\s*)*(=(?!=)|\\+=|-=|\\*=|/=|%=|\\|=|&=|\\^=|<<=|>>=|\\+\\+|--)"));
    static const QRegularExpression bumped(
        QStringLiteral("(?:\\+\\+|--)\\s*[\\w\\s]*(?:(?:->|\\.)\\s*\\w+\\s*(?:\\[[^\\]]*\\]\\s*)*)*(->|\\.)\\s*(\\w+)\\b"
                       "(?!\\s*(?:\\(|\\.|->|\\[))"));
    static const QRegularExpression filled(QStringLiteral(
        "(->|\\.)\\s*(\\w+)\\s*(?:\\.\\s*(?:push_back|push_front|emplace_back|append|prepend|insert|erase|clear|"
        "remove|removeAll|removeAt|removeOne|removeFirst|removeLast|takeAt|takeFirst|takeLast|pop_back|resize|fill|"
        "replace|swap)\\s*\\(|<<(?!=))"));
    static const QRegularExpression setCall(QStringLiteral("(->|\\.)\\s*((?:Set|set[A-Z])\\w*)\\s*\\("));
    auto note = [&](int at, const QString& what) {
        writes << QStringLiteral("%1:%2: %3").arg(path).arg(code.left(at).count(QLatin1Char('\n')) + 1).arg(what);
    };
    auto writesRecord = [&](int op, const QString& name, const std::set<QString>& names) {
        if (!names.count(name))
            return false;
        const Known kind = objectKind(k, code, op);
        return kind == Known::Record || (kind == Known::Unknown && !k.ownNames.count(name));
    };
    for (auto it = assigned.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (writesRecord(m.capturedStart(1), m.captured(2), k.fields))
            note(m.capturedStart(2), QStringLiteral("assigns the record's field %1").arg(m.captured(2)));
    }
    for (auto it = bumped.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (writesRecord(m.capturedStart(1), m.captured(2), k.fields))
            note(m.capturedStart(2), QStringLiteral("steps the record's field %1").arg(m.captured(2)));
    }
    for (auto it = filled.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (writesRecord(m.capturedStart(1), m.captured(2), k.fields))
            note(m.capturedStart(2), QStringLiteral("changes the record's list %1").arg(m.captured(2)));
    }
    for (auto it = setCall.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (writesRecord(m.capturedStart(1), m.captured(2), k.setters))
            note(m.capturedStart(2), QStringLiteral("calls the record's setter %1").arg(m.captured(2)));
    }
    return writes;
}

// The record writes of the files under one folder of src/, and how many files were read.
QStringList recordWritesUnder(const QString& srcRoot, const RecordKnowledge& k, const QString& folder, int* files)
{
    QStringList writes;
    for (const auto& file : sourceFiles(srcRoot, folder)) {
        ++*files;
        writes << recordWrites(k, file.first, file.second);
    }
    return writes;
}

// The screens' rules still write records in this many files (the contract talks, the editors' saves, the league
// tools, the trade rules' edits, the roster moves, ...), which the commands call; the count may shrink, not grow:
// a new change of the world from a window is a command.
constexpr int kScreensRulesFilesWritingRecordsAtMost = 13;

// The checkout's records, read once for the tests that check its tree.
const RecordKnowledge& checkoutRecords()
{
    static const RecordKnowledge k = readRecords(rkv_layout::checkoutFolder() + QStringLiteral("/src"));
    return k;
}

}  // namespace

TEST(RecordWrites, NoFileOfTheWidgetLayerChangesAWorldRecord)
{
    const QString srcRoot = rkv_layout::checkoutFolder() + QStringLiteral("/src");
    const RecordKnowledge& k = checkoutRecords();
    for (const char* record : {"CPlayer", "CTeam", "CLeague", "CPersonal", "CPerson", "Contract", "CTactic",
                               "TradeOffer", "CTournament"})
        EXPECT_TRUE(k.records.count(QLatin1String(record))) << record;
    for (const char* field : {"JerseyNumber", "Position", "Dressed", "MajorRole", "unreadMessageFlag"})
        EXPECT_TRUE(k.fields.count(QLatin1String(field))) << field;
    int files = 0;
    const QStringList writes = recordWritesUnder(srcRoot, k, QStringLiteral("ui"), &files) +
                               recordWritesUnder(srcRoot, k, QStringLiteral("app/shell"), &files);
    EXPECT_GT(files, 300);
    EXPECT_TRUE(writes.isEmpty()) << "the widget layer changes the world through src/commands:\n"
                                  << writes.join(QLatin1Char('\n')).toStdString();
}

TEST(RecordWrites, TheScreensRulesWriteRecordsInNoMoreFilesThanBefore)
{
    const QString srcRoot = rkv_layout::checkoutFolder() + QStringLiteral("/src");
    const RecordKnowledge& k = checkoutRecords();
    int files = 0;
    std::set<QString> writing;
    QStringList writes;
    for (const QString& write : recordWritesUnder(srcRoot, k, QStringLiteral("app"), &files))
        if (!write.startsWith(QLatin1String("app/shell/"))) {
            writing.insert(write.section(QLatin1Char(':'), 0, 0));
            writes << write;
        }
    EXPECT_GT(files, 300);
    EXPECT_LE(int(writing.size()), kScreensRulesFilesWritingRecordsAtMost)
        << "a new change of the world from a window goes into src/commands:\n"
        << writes.join(QLatin1Char('\n')).toStdString();
}

TEST(RecordWrites, AWriteToARecordIsFoundAndAWidgetsOwnFieldIsNot)
{
    const QString world = QStringLiteral(
        "class CPerson { public: int retired; void SetFirstName(const QString& n); };\n"
        "class CPlayer : public CPerson {\npublic:\n    static CPlayer* get(int32_t id);\n    uint8_t JerseyNumber;\n"
        "    bool Dressed = false;\n    QList<int> Rights;\n    void SetRole(int r);\n};\n"
        "struct Contract { int Status; };\n"
        "struct PlayerTableOptions { int kind; };\n");
    const QString widgets = QStringLiteral(
        "class PlayerMenu : public QWidget {\n    CPlayer* m_player;\n    int m_count;\n    int retired;\n"
        "    void SetRole(int r);\n};\n");
    struct Case
    {
        const char* code;
        int writes;
    };
    const Case cases[] = {
        {"void f(CPlayer* p) { p->JerseyNumber = 9; }", 1},
        {"void f() { m_player->Dressed = true; }", 1},                        // a widget's pointer to a record
        {"void f(CPlayer& p) { p.JerseyNumber += 1; }", 1},                   // a compound assignment
        {"void f(CPlayer* p) { ++p->JerseyNumber; p->JerseyNumber--; }", 2},  // steps
        {"void f(int id) { CPlayer::get(id)->Dressed = false; }", 1},         // through the lookup
        {"void f(int id) { auto* p = CPlayer::get(id); p->Rights.append(3); }", 1},
        {"void f(CPlayer* p) { p->Rights << 3; }", 1},
        {"void f(CPlayer* p) { p->SetRole(2); p->SetFirstName(n); }", 2},     // the record's setters and its base's
        {"void f(const QList<CPlayer*>& list) { list[0]->JerseyNumber = 1; }", 1},
        {"void f(Contract& c) { c.Status = 2; }", 1},
        {"void f(const Contract* c) { Contract copy = *c; copy.Status = 2; }", 0},  // a copy of a record
        {"void f(CPlayer* p) { if (p->JerseyNumber == 9 || p->Dressed != x) g(p->JerseyNumber <= 2); }", 0},
        {"void f() { m_count = 2; this->m_count += 1; }", 0},                // the widget's own fields
        {"void f(PlayerTableOptions& o) { o.kind = 2; }", 0},                 // a plain value that is no record
        {"void f(RoleBox* box) { box->SetRole(2); }", 0},                     // a widget's setter of the same name
        {"void f(Row& row) { row.retired = true; }", 0},                      // a name widgets use for their own
        {"void f() { model()->Dressed = true; }", 1},                         // a record's own name, of any object
        {"// p->JerseyNumber = 9;\nvoid f() { log(\"p->Dressed = 1\"); }", 0},  // comments and texts
    };
    QTemporaryDir src;
    ASSERT_TRUE(src.isValid());
    ASSERT_TRUE(rkv_layout::writeFile(src.path() + QStringLiteral("/world/players/player.h"), world));
    ASSERT_TRUE(rkv_layout::writeFile(src.path() + QStringLiteral("/ui/widgets/player_menu.h"), widgets));
    const RecordKnowledge k = readRecords(src.path());
    EXPECT_EQ(k.records, (std::set<QString>{QStringLiteral("CPlayer"), QStringLiteral("CPerson"),
                                            QStringLiteral("Contract")}));
    for (const Case& c : cases) {
        const QStringList writes =
            recordWrites(k, QStringLiteral("ui/widgets/player_menu.cpp"), rkv_layout::codeOnly(QLatin1String(c.code)));
        EXPECT_EQ(writes.size(), c.writes) << c.code << "\n" << writes.join(QLatin1Char('\n')).toStdString();
    }
}
