/*
 * Reads the data files of the older program from a folder and writes them into the current
 * database as one transaction. ReadUpgradeSet parses every file into a TUpgradeSet before any
 * table is touched; a TTv4Reader walks each file line by line and throws TReadStop on a bad
 * record, which becomes an error with nothing changed. PerformUpgrade hands the set to
 * TUpgradeWriter, whose Run empties the target tables, then writes sires, tag types, accounts,
 * shared series and groups, and applications, each record under its own savepoint so one failing
 * record is reported without undoing the rest. Finally the pending applications are rated, the run
 * is committed, and a report file is written.
 */
#include "Upgrade.h"
#include "ToolFiles.h"

#include "accounts/Accounts.h"
#include "accounts/Sires.h"
#include "applications/ManualApplications.h"
#include "applications/import/ImportSets.h"
#include "core/TarvoDataModule.h"
#include "core/TarvoGlobals.h"
#include "core/TarvoLanguage.h"
#include "core/TarvoLog.h"
#include "rating/ApplicationRating.h"
#include "rules/CalfNaming.h"
#include "rules/Identifiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QSqlQuery>
#include <cmath>

namespace {

// Why the reading stopped: the file, the line and what was wrong (user's language).
struct TReadStop {
    // The full message for the user; thrown from inside any parser, it unwinds to the read lambda
    // in ReadUpgradeSet, which ends the whole read.
    QString Text;
};

// The lines of one file and a cursor over them; every read names its line on failure.
class TTv4Reader {
public:
    // The lines are already split; m_next is the index of the next unread line, and Name is the
    // file name shown in every message.
    TTv4Reader(QString Name, QStringList Lines) : m_name(std::move(Name)), m_lines(std::move(Lines)) {}

    // Line numbers are 1-based, so before any read LineNo is 1; parsers save it before reading
    // past a record's first line or a value.
    int LineNo() const { return m_next + 1; } // of the next line
    bool AtEnd() const { return m_next >= m_lines.size(); }
    QString Where(int Line) const
    {
        return m_name + QCoreApplication::translate("Upgrade", ", line ") + QString::number(Line);
    }
    const QString &Name() const { return m_name; }

    // Every other read goes through here, so a file cut short anywhere gives the "ends inside a
    // record" message naming the line that was expected.
    QString Raw()
    {
        if (AtEnd())
            throw TReadStop{
                QCoreApplication::translate("Upgrade", "%1 ends inside a record (line %2 is missing).")
                    .arg(m_name)
                    .arg(m_next + 1)};
        return m_lines.at(m_next++);
    }
    QString Text() { return Raw().trimmed(); }
    void Skip(int Count)
    {
        for (int i = 0; i < Count; ++i)
            Raw();
    }
    // Line is passed in because after Text() the cursor already points past the value that failed.
    [[noreturn]] void Bad(const QString &Value, int Line) const
    {
        throw TReadStop{
            Where(Line) + QStringLiteral(": ") +
            QCoreApplication::translate("Upgrade", "\"%1\" is not a number where a number is expected.")
                .arg(Value)};
    }
    // An integer; Empty answers an empty line (a required number takes none).
    QVariant Int(const QVariant &Empty = QVariant())
    {
        // Empty decides what an empty line means: NullInt gives a typed null for an optional
        // number, -1 gives a default, and with no Empty the empty text fails toInt and is reported
        // as not a number.
        const int line = LineNo();
        const QString v = Text();
        if (v.isEmpty() && Empty.isValid())
            return Empty;
        bool ok = false;
        const int n = v.toInt(&ok);
        if (!ok)
            Bad(v, line);
        return n;
    }
    int Count()
    {
        // A negative count is refused; after the read m_next equals the 1-based number of the
        // count's own line, so the message names that line.
        const int n = Int().toInt();
        if (n < 0)
            Bad(QString::number(n), m_next);
        return n;
    }
    QVariant Real()
    {
        const int line = LineNo();
        const QString v = Text();
        // An empty line is a null double, not an error; a text that parses to infinity or NaN is
        // refused like any other non-number.
        if (v.isEmpty())
            return QVariant(QMetaType::fromType<double>());
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok || !std::isfinite(d))
            Bad(v, line);
        return d;
    }
    QDateTime Date()
    {
        const int line = LineNo();
        const QString v = Text();
        QDateTime d;
        // Empty text and zero both give an invalid QDateTime, which the callers store as null.
        if (!Tv4DateTime(v, d))
            Bad(v, line);
        return d;
    }
    // Only "TRUE" in any case gives "Y"; every other text, an empty line included, gives "N".
    QString YesNo() { return Text().compare(QStringLiteral("TRUE"), Qt::CaseInsensitive) == 0 ? "Y" : "N"; }
    // After the last record the count announced only empty lines may follow: a count smaller
    // than the records would drop the others unseen.
    void End()
    {
        // Called after Parse; blank trailing lines pass, and the first non-blank one is reported
        // with its 1-based line number.
        for (; !AtEnd(); ++m_next)
            if (!m_lines.at(m_next).trimmed().isEmpty())
                throw TReadStop{Where(m_next + 1) + QStringLiteral(": ") +
                                QCoreApplication::translate(
                                    "Upgrade", "the file holds more records than its count says.")};
    }

private:
    QString m_name;
    QStringList m_lines;
    int m_next = 0;
};

// Typed nulls, so a bound parameter keeps its column's type while carrying no value.
const QVariant NullText = QVariant(QMetaType::fromType<QString>());
const QVariant NullInt = QVariant(QMetaType::fromType<int>());

QString Digits(const QString &S)
{
    // Keeps only the digits, in order: "12-34 A" gives "1234".
    QString out;
    for (QChar c : S)
        if (c.isDigit())
            out += c;
    return out;
}

// The text cut to its column, the cut listed for the report.
QString Fit(TUpgradeSet &Set, const QString &Where, const char *Column, const QString &Value, int Length)
{
    // For example, a value of seven characters for a column of length 5 returns its first five
    // characters and adds one TUpgradeCut to the report.
    if (Value.size() <= Length)
        return Value;
    Set.Cuts << TUpgradeCut{Where, QString::fromLatin1(Column), Value, Length};
    return Value.left(Length);
}

QString Key(const QString &Prefix, int Number)
{
    // The number is zero-padded to at least four digits: ("TS", 7) gives "TS0007", and 12345 gives
    // "TS12345".
    return Prefix + QStringLiteral("%1").arg(Number, 4, 10, QLatin1Char('0'));
}

// One tag series block: six unused lines, a count, nine lines per item.
QList<TTv4Row> ReadSeriesBlock(TTv4Reader &R, TUpgradeSet &Set, int &Number)
{
    // With L as the record's first line, lines L to L+2 are skipped, the description is L+3 (hence
    // Where(row.Line + 3)), L+4 is skipped, and L+5 to L+8 hold the two management IDs and the two
    // amounts.
    QList<TTv4Row> rows;
    R.Skip(6);
    const int count = R.Count();
    for (int i = 0; i < count; ++i) {
        TTv4Row row;
        row.Line = R.LineNo();
        R.Skip(3);
        const QString desc = R.Text();
        R.Skip(1);
        QVariantMap &v = row.Values;
        // Number is shared by every block of one owner, so keys run TS0001, TS0002 and so on
        // across blocks rather than restarting in each.
        v["FTAGNMBR"] = Key(QStringLiteral("TS"), ++Number);
        v["FTAGDESC"] = Fit(Set, R.Where(row.Line + 3), "FTAGDESC", desc, 30);
        v["FSTRMGID"] = R.Int(NullInt);
        v["FENDMGID"] = R.Int(NullInt);
        v["FSTRAMID"] = R.Real();
        v["FENDAMID"] = R.Real();
        v["FISACTIV"] = QStringLiteral("Y");
        rows << row;
    }
    return rows;
}

// One tag assignment block: six unused lines, a count, twelve lines per item.
QList<TTv4Row> ReadGroupBlock(TTv4Reader &R, TUpgradeSet &Set, int &Number,
                              const QHash<QString, QString> &Types)
{
    // Same layout as a series block up to L+4; then L+5 holds the old tag type key and L+6 to L+11
    // six optional numbers, twelve lines in all.
    QList<TTv4Row> rows;
    R.Skip(6);
    const int count = R.Count();
    for (int i = 0; i < count; ++i) {
        TTv4Row row;
        row.Line = R.LineNo();
        R.Skip(3);
        const QString desc = R.Text();
        R.Skip(1);
        QVariantMap &v = row.Values;
        v["FASSNMBR"] = Key(QStringLiteral("TA"), ++Number);
        v["FASSDESC"] = Fit(Set, R.Where(row.Line + 3), "FASSDESC", desc, 30);
        // The old tag type key is translated through the map ReadTagTypes filled; a key it does
        // not know becomes null.
        const QString type = Types.value(R.Text());
        v["FTYPNMBR"] = type.isEmpty() ? NullText : QVariant(type);
        v["FSTRMGID"] = R.Int(NullInt);
        v["FENDMGID"] = R.Int(NullInt);
        const QVariant reg = R.Int(NullInt);
        // A registration status of 2 is stored as 3; every other value is kept, and an empty line
        // stays null.
        v["FREGSTAT"] = reg.isNull() ? reg : QVariant(reg.toInt() == 2 ? 3 : reg.toInt());
        v["FCALFSEX"] = R.Int(NullInt);
        v["FANBULST"] = R.Int(NullInt);
        v["FANDAMST"] = R.Int(NullInt);
        rows << row;
    }
    return rows;
}

bool ReadFileLines(const QString &Folder, const QString &Name, QStringList &Lines, QString &Path,
                   bool &Missing, QString *Error)
{
    // A missing file is not an error: Missing is set, Lines stay untouched and Path becomes the
    // expected path so the report can name it.
    Path = FindTv4File(Folder, Name);
    Missing = Path.isEmpty();
    if (Missing) {
        Path = QDir(Folder).filePath(Name);
        return true;
    }
    QString why;
    if (!ReadImportLines(Path, Lines, &why)) {
        if (Error)
            *Error =
                QCoreApplication::translate("Upgrade", "The file %1 could not be read; nothing was changed.")
                    .arg(QDir::toNativeSeparators(Path)) +
                u'\n' + why;
        return false;
    }
    return true;
}

QString MissingText(const QString &Path)
{
    return QCoreApplication::translate("Upgrade", "File %1 DOES NOT exists. Please Review...")
        .arg(QDir::toNativeSeparators(Path));
}

// Each record starts with two skipped lines, then the old key (L+2) and the description (L+3);
// keys are numbered by position, TT0001 for the first record, and Types maps old key to new key,
// the later record winning when an old key repeats.
void ReadTagTypes(TTv4Reader &R, TUpgradeSet &Set, QHash<QString, QString> &Types)
{
    R.Skip(5);
    const int count = R.Count();
    for (int i = 0; i < count; ++i) {
        TTv4Row row;
        row.Line = R.LineNo();
        R.Skip(2);
        const QString old = R.Text();
        const QString desc = R.Text();
        R.Skip(1);
        QVariantMap &v = row.Values;
        const QString key = Key(QStringLiteral("TT"), i + 1);
        Types.insert(old, key);
        v["FTYPNMBR"] = key;
        v["FDESCRIP"] = Fit(Set, R.Where(row.Line + 3), "FDESCRIP", desc, 30);
        v["FACCNMBR"] = NullText;
        int size = R.Int().toInt();
        // Format 4 numbers the sizes differently: 1 becomes 3, 2 becomes 4, 3 becomes 2, and any
        // other size is kept.
        if (Set.Format == 4)
            size = size == 1 ? 3 : size == 2 ? 4 : size == 3 ? 2 : size;
        v["FTAGSIZE"] = size;
        v["FTAGBACK"] = R.Int(NullInt);
        v["FTAGFRNT"] = R.Int(NullInt);
        const int colour = R.Int().toInt();
        // Colours 0 and 1 swap places; any other colour is kept.
        v["FTAGCOLR"] = colour == 0 ? 1 : colour == 1 ? 0 : colour;
        v["FTAGCOUN"] = R.Text() == u"1" ? 1 : 0;
        for (const char *label : {"FLB1LIN1", "FLB1LIN2", "FLB2LIN1", "FLB2LIN2"}) {
            const int item = R.Int().toInt();
            // Label items below 9 are kept and the others move up by two, so 9 becomes 11.
            v[QString::fromLatin1(label)] = item < 9 ? item : item + 2;
        }
        // Saved before either read, so the second custom text reports its own line as textLine +
        // 1.
        const int textLine = R.LineNo();
        v["FCUSTXT1"] = Fit(Set, R.Where(textLine), "FCUSTXT1", R.Text(), 30);
        v["FCUSTXT2"] = Fit(Set, R.Where(textLine + 1), "FCUSTXT2", R.Text(), 30);
        Set.TagTypes << row;
    }
}

void ReadAccounts(TTv4Reader &R, TUpgradeSet &Set, const QHash<QString, QString> &Types)
{
    R.Skip(5);
    const int count = R.Count();
    QHash<QString, int> sequences; // code -> last sequence given (the table is emptied first)
    for (int i = 0; i < count; ++i) {
        TTv4Account a;
        a.Line = R.LineNo();
        const auto at = [&](int Offset) { return R.Where(a.Line + Offset - 1); };
        QVariantMap &v = a.Values;
        R.Skip(2);
        a.OldKey = R.Text();
        R.Skip(2);
        const QString code = R.Text().toUpper();
        // The code is uppercased before counting, so "abc" and "ABC" share a sequence: the second
        // account with that code gets 2.
        const int seq = ++sequences[code];
        v["FACCCODE"] = Fit(Set, at(6), "FACCCODE", code, 6);
        v["FACCSEQT"] = QString::number(seq);
        v["FACCNMBR"] = AccountNumber(code, seq);
        const QVariant pin = R.Int(NullInt), admin = R.Int(NullInt);
        // A zero and an empty line both end as null, since a null QVariant's toInt is 0.
        v["FPINNMBR"] = pin.toInt() == 0 ? NullInt : pin;
        v["FADMINID"] = admin.toInt() == 0 ? NullInt : admin;
        v["FACCNAME"] = Fit(Set, at(9), "FACCNAME", R.Text(), 30);
        v["FADDRESS"] = Fit(Set, at(10), "FADDRESS", R.Text(), 30);
        v["FACCCITY"] = Fit(Set, at(11), "FACCCITY", R.Text(), 30);
        v["FACCSTAT"] = Fit(Set, at(12), "FACCSTAT", R.Text(), 2);
        v["FACCZIPC"] = Fit(Set, at(13), "FACCZIPC", Digits(R.Text()), 30);
        v["FACCPHON"] = Fit(Set, at(14), "FACCPHON", Digits(R.Text()), 30);
        const QDateTime last = R.Date();
        v["FDATLAAP"] = last.isValid() ? QVariant(last) : QVariant(QMetaType::fromType<QDateTime>());
        const QVariant breed = R.Int();
        // A required number: in format 4 only 1 stays 1 and everything else becomes 0; format 5
        // keeps the value read.
        v["FACCBREE"] = Set.Format == 4 ? (breed.toInt() == 1 ? 1 : 0) : breed.toInt();
        v["FREGTYPE"] = R.Int();
        const QString cert = R.YesNo();
        v["FNAMEOPT"] = R.Text() == u"0" ? 0 : 1;
        v["FNAMEOP1"] = R.Int(NullInt);
        v["FNAMEOP2"] = R.Int(NullInt);
        v["FNAMEOP3"] = R.Int(NullInt);
        v["FACCPREF"] = Fit(Set, at(23), "FACCPREF", R.Text(), 30);
        const QString farm = Fit(Set, at(24), "FFARMLET", R.Text(), 30);
        const int option = R.Int().toInt();
        v["FIDOPTON"] = option;
        const QString tagL = R.YesNo(), tagR = R.YesNo();
        // Tattoo and freeze positions default to -1 when their line is empty; they are read for
        // every account to keep the cursor in step, whatever the option uses.
        const QVariant tatL = R.Int(-1), tatR = R.Int(-1), frzL = R.Int(-1), frzR = R.Int(-1);
        const QString usda = R.YesNo();
        v["FPEDRQST"] = R.Int(NullInt);
        R.Skip(1);
        // Kept as text so they can be looked up in the series and assignment maps below.
        const QString sers = R.Text(), assn = R.Text();
        int number = 0;
        const int seriesBlocks = R.Count();
        for (int b = 0; b < seriesBlocks; ++b)
            a.Series << ReadSeriesBlock(R, Set, number);
        // Reset so that series keys and assignment keys each start at 0001 for every account.
        number = 0;
        const int groupBlocks = R.Count();
        for (int b = 0; b < groupBlocks; ++b)
            a.Groups << ReadGroupBlock(R, Set, number, Types);
        const QString rush = R.Text();
        // The two formats store the flag the opposite way: format 4 allows rush unless the line is
        // "1", format 5 only when it is "0".
        v["FALWRUSH"] = Set.Format == 4 ? (rush == u"1" ? "N" : "Y") : (rush == u"0" ? "Y" : "N");
        v["FCORNMBR"] = Fit(Set, R.Where(R.LineNo()), "FCORNMBR", R.Text(), 30);
        v["FDHIACOD"] = Fit(Set, R.Where(R.LineNo()), "FDHIACOD", R.Text(), 15);
        v["FFARMPRE"] = Fit(Set, R.Where(R.LineNo()), "FFARMPRE", R.Text(), 30);
        const QString oldType = R.Text();
        const bool orderCustom = R.Text() == u"1";

        // The ID option decides the identification columns (option 8 leaves them unset).
        static const QHash<QString, int> seriesMap{{"0", 1}, {"1", 3}, {"2", 2}, {"3", 0}};
        static const QHash<QString, int> assnMap{{"0", 2}, {"1", 3}, {"2", 0}, {"3", 1}};
        int tagAssn = 0;
        // Options 0 to 3 and 6 keep the ear tag flags only when the record asks for custom
        // ordering, and clear every tattoo, freeze and farm-letter value.
        if (option <= 3 || option == 6) {
            v["FOVPRTAG"] = orderCustom ? "Y" : "N";
            v["FREQCERT"] = orderCustom ? cert : "N";
            v["FTAGLEAR"] = orderCustom ? tagL : "N";
            v["FTAGREAR"] = orderCustom ? tagR : "N";
            v["FUSDATAG"] = orderCustom ? usda : "N";
            for (const char *c : {"FTATLEAR", "FTATREAR", "FFRZLSID", "FFRZRSID"})
                v[QString::fromLatin1(c)] = -1;
            v["FFARMLET"] = QString();
            v["FTAGSERS"] = 0;
            v["FTAGASSN"] = 0;
        } else if (option == 4 || option == 5 || option == 7) {
            v["FOVPRTAG"] = "N";
            v["FREQCERT"] = "N";
            v["FTAGLEAR"] = tagL;
            v["FTAGREAR"] = tagR;
            v["FUSDATAG"] = usda;
            v["FTATLEAR"] = option == 5 ? tatL : -1;
            v["FTATREAR"] = option == 5 ? tatR : -1;
            v["FFRZLSID"] = option == 7 ? frzL : -1;
            v["FFRZRSID"] = option == 7 ? frzR : -1;
            v["FFARMLET"] = option == 4 ? QString() : farm;
            // For example the series text "1" becomes 3; a text the map does not hold becomes 0.
            v["FTAGSERS"] = seriesMap.value(sers, 0);
            tagAssn = assnMap.value(assn, 0);
            v["FTAGASSN"] = tagAssn;
        }
        // Only an assignment value of 1 (text "3") carries a tag type; otherwise the column is
        // null.
        const QString type = tagAssn == 1 ? Types.value(oldType) : QString();
        v["FTYPNMBR"] = type.isEmpty() ? NullText : QVariant(type);
        // Columns without a source get an empty text or zero; Insert later stores the empty texts
        // as null.
        v["FACCEMAL"] = QString();
        v["FSUBCOUN"] = 0;
        v["FPRTAGSE"] = QString();
        v["FPRTAGAS"] = QString();
        Set.Accounts << a;
    }
}

// The text columns of APPLICATIONS the record fills, with their lengths.
const QHash<QString, int> &AppTextLengths()
{
    // Column lengths for the cut; a column missing from this list is cut at 30.
    static const QHash<QString, int> lengths{
        {"FBARNAME", 30}, {"FUSDACOD", 30}, {"FAMIDCOD", 30}, {"FCOUNCOD", 3},  {"FCALFSEX", 1},
        {"FSIREREG", 30}, {"FACDAMID", 30}, {"FDAMCTRY", 3},  {"FDAMBARN", 30}, {"FDAMBREE", 2},
        {"FPREVSIR", 30}, {"FRECIPID", 30}, {"FRECCTRY", 3},  {"FCALFNAM", 50}, {"FRANNAM1", 30},
        {"FRANNAM2", 30}, {"FRANNAM3", 30}, {"FIMPSTRG", 2}};
    return lengths;
}

void ReadApplications(TTv4Reader &R, TUpgradeSet &Set)
{
    R.Skip(5);
    const int count = R.Count();
    const bool five = Set.Format == 5;
    for (int i = 0; i < count; ++i) {
        TTv4Application a;
        a.Line = R.LineNo();
        QVariantMap &v = a.Values;
        // The record's line n (format 4 has no line 26, so later lines move up by one).
        const auto text = [&](const char *Column) {
            // The line is taken before the read so that a cut names the line that held the value.
            const int line = R.LineNo();
            const QString c = QString::fromLatin1(Column);
            v[c] = Fit(Set, R.Where(line), Column, R.Text(), AppTextLengths().value(c, 30));
        };
        // Only the date part is kept; an empty or zero date becomes a null QDate.
        const auto date = [&](const char *Column) {
            const QDateTime d = R.Date();
            v[QString::fromLatin1(Column)] =
                d.isValid() ? QVariant(d.date()) : QVariant(QMetaType::fromType<QDate>());
        };
        // The first five lines of a record, and the one after the management ID, are not used.
        R.Skip(5);
        v["FMNGMTID"] = R.Int();
        R.Skip(1);
        a.OldAccount = R.Text();
        date("FDATBIRT");
        text("FBARNAME");
        text("FUSDACOD");
        text("FAMIDCOD");
        text("FCOUNCOD");
        text("FCALFSEX");
        // The flag is kept apart as well because the writer chooses the pedigree request by it.
        a.UseRegistry = R.YesNo() == u"Y";
        v["FREGSETS"] = a.UseRegistry ? "Y" : "N";
        v["FREGTYPE"] = R.Int();
        v["FCALFCOL"] = R.Int();
        v["FNUMCALV"] = R.Int();
        v["FOPPTSEX"] = R.YesNo();
        // An empty line gives 0 here, since a null QVariant's toInt is 0.
        a.Line20Pedigree = R.Int(NullInt).toInt();
        R.Skip(1);
        text("FSIREREG");
        text("FACDAMID");
        text("FDAMCTRY");
        text("FDAMBARN");
        // Only format 5 has a dam breed line; when it is missing or empty the breed is "HO".
        if (five) {
            text("FDAMBREE");
            if (v["FDAMBREE"].toString().isEmpty())
                v["FDAMBREE"] = QStringLiteral("HO");
        } else {
            v["FDAMBREE"] = QStringLiteral("HO");
        }
        const int breeding = R.Int().toInt();
        v["FBREETYP"] = breeding;
        date("FSERDATE");
        date("FPREVDAT");
        text("FPREVSIR");
        // Read for every record to keep the cursor in step, but kept only when the breeding type
        // is 2; otherwise the column is -1.
        const QVariant et = R.Int(NullInt);
        v["FAETTYPE"] = breeding == 2 ? et : QVariant(-1);
        v["FETFROZN"] = R.YesNo();
        date("FRECDATE");
        date("FTRANDAT");
        text("FRECIPID");
        text("FRECCTRY");
        // Own holds the identification values the writer replaces with the account's when the
        // record follows its account.
        a.Own["FACTRUSH"] = R.YesNo();
        a.Own["FREQCERT"] = R.YesNo();
        a.UseAccount = R.YesNo() == u"Y";
        v["FACCSETS"] = a.UseAccount ? "Y" : "N";
        a.Own["FIDOPTIO"] = R.Int();
        // Kept as the old key; ReadUpgradeSet translates it once the tag types file has been read.
        a.OldTagType = R.Text();
        R.Skip(1);
        a.Own["FLEFTEAR"] = R.YesNo();
        a.Own["FRIGHEAR"] = R.YesNo();
        a.Own["FLEFTTAT"] = R.Int(-1);
        a.Own["FRIGHTAT"] = R.Int(-1);
        a.Own["FLEFTFRZ"] = R.Int(-1);
        a.Own["FRIGHFRZ"] = R.Int(-1);
        v["FNAMSETS"] = R.YesNo();
        text("FCALFNAM");
        const QDateTime submitted = R.Date();
        v["FDATSUBM"] =
            submitted.isValid() ? QVariant(submitted) : QVariant(QMetaType::fromType<QDateTime>());
        text("FRANNAM1");
        text("FRANNAM2");
        text("FRANNAM3");
        text("FIMPSTRG");
        v["FOVPTAGS"] = R.Text() == u"1" ? "Y" : "N";
        // Format 5 records have two more flags and one unused line after them; format 4 gets "N"
        // for both.
        if (five) {
            v["FAPOLLED"] = R.YesNo();
            v["FDATISOK"] = R.YesNo();
            R.Skip(1);
        } else {
            v["FAPOLLED"] = QStringLiteral("N");
            v["FDATISOK"] = QStringLiteral("N");
        }
        // Derived from the calf colour, the number of calves, the breeding type and the ET type
        // read above, so it follows every other read.
        v["FCALFEXT"] =
            GetCalfAutoNameExt(v["FCALFCOL"].toInt(), v["FNUMCALV"].toInt(), breeding, v["FAETTYPE"].toInt());
        for (const char *c : {"FREQGENT", "FREQBLAD", "FREQTCVM", "FATTTYPE"})
            v[QString::fromLatin1(c)] = QStringLiteral("N");
        Set.Applications << a;
    }
}

QString Widened(const QString &Breed)
{
    // One-letter breeds become their two-letter form, "H" becoming "HO"; any other text, two
    // letters included, is returned as given.
    static const QHash<QString, QString> letters{{"H", "HO"}, {"J", "JE"}, {"G", "GU"}, {"A", "AY"},
                                                 {"B", "BS"}, {"W", "WW"}, {"M", "MS"}};
    return letters.value(Breed, Breed);
}

TTv4Sire SireOfLine(const QString &Line, int Number, int Format)
{
    // Columns are 1-based and inclusive: col(4, 18) is Line.mid(3, 15); a short line gives short
    // or empty fields instead of an error.
    const auto col = [&](int From, int To) { return Line.mid(From - 1, To - From + 1).trimmed(); };
    TTv4Sire s;
    s.Line = Number;
    s.Text = Line;
    s.Country = col(1, 3);
    s.Reg = col(4, 18);
    s.Short = col(20, 36);
    s.Long = col(37, 65);
    s.Stud = col(66, 68);
    s.Breed = Widened(col(69, 70).toUpper());
    s.Code = col(76, 80);
    // Only format 5 lines carry the use name.
    s.Use = Format == 5 ? col(90, 109) : QString();
    return s;
}

} // namespace

QString OldDataPath()
{
    return QDir(OldTarvoPath).filePath(QStringLiteral("Data"));
}

QString FindTv4File(const QString &Folder, const QString &Name)
{
    // The exact name wins; otherwise the first file, hidden ones included, whose name matches
    // without regard to case; an empty result means no such file.
    const QDir dir(Folder);
    if (QFileInfo(dir.filePath(Name)).isFile())
        return dir.filePath(Name);
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (f.fileName().compare(Name, Qt::CaseInsensitive) == 0)
            return f.filePath();
    return QString();
}

bool Tv4DateTime(const QString &Text, QDateTime &Out)
{
    // Days counted from 1899-12-30, the fraction being the time of day: "1.5" gives 1899-12-31
    // 12:00. Empty text and 0 are valid and mean no date; negative values, values above 2958465
    // and non-numbers are refused.
    Out = QDateTime();
    const QString t = Text.trimmed();
    if (t.isEmpty())
        return true;
    bool ok = false;
    const double days = t.toDouble(&ok);
    if (!ok || !std::isfinite(days) || days < 0 || days > 2958465)
        return false;
    if (days == 0)
        return true;
    const qint64 whole = qint64(std::floor(days));
    // The fraction is rounded to whole seconds; a fraction close to 1 rounds to 86400 seconds,
    // which addSecs carries into the next day.
    const qint64 seconds = qint64(std::llround((days - double(whole)) * 86400.0));
    Out = QDateTime(QDate(1899, 12, 30).addDays(whole), QTime(0, 0)).addSecs(seconds);
    return true;
}

bool ReadUpgradeSet(const QString &Folder, const TUpgradeGroups &Groups, TUpgradeSet &Set, QString *Error,
                    bool *NoFiles)
{
    // The set is reset first, so a failed read never leaves parts of an earlier one behind.
    Set = TUpgradeSet();
    Set.Groups = Groups;
    if (NoFiles)
        *NoFiles = false;
    QStringList lines;
    QString path;
    bool missing = false;
    // The options file must exist: without it nothing is read and NoFiles tells the caller that
    // the folder holds none of these files.
    if (!ReadFileLines(Folder, Tv4::Options, lines, path, missing, Error))
        return false;
    if (missing) {
        if (NoFiles)
            *NoFiles = true;
        if (Error)
            *Error = QCoreApplication::translate(
                "Upgrade", "Attention: There are No TARVO2000 Files to Process. Please Review.");
        return false;
    }
    bool ok = false;
    // The format number is on the file's second line; only 4 and 5 are accepted.
    Set.Format = lines.value(1).trimmed().toInt(&ok);
    if (!ok || (Set.Format != 4 && Set.Format != 5)) {
        if (Error)
            *Error = QCoreApplication::translate(
                         "Upgrade",
                         "%1 gives the format version \"%2\", which this program does not know (4 and 5 are "
                         "known); nothing was changed.")
                         .arg(QDir::toNativeSeparators(path), lines.value(1).trimmed());
        return false;
    }
    // Each file in its turn; a missing one skips its group.
    const auto read = [&](const QString &Name, bool &Has, const std::function<void(TTv4Reader &)> &Parse) {
        QStringList l;
        QString p;
        bool gone = false;
        if (!ReadFileLines(Folder, Name, l, p, gone, Error))
            return false;
        Has = !gone;
        if (gone) {
            Set.Missing << p;
            return true;
        }
        TTv4Reader reader(QFileInfo(p).fileName(), l);
        try {
            Parse(reader);
            reader.End();
        } catch (const TReadStop &stop) {
            if (Error)
                *Error = stop.Text + u'\n' + QCoreApplication::translate("Upgrade", "Nothing was changed.");
            return false;
        }
        return true;
    };
    if (Groups.UserSires && !read(Tv4::UserSires, Set.HasSires, [&](TTv4Reader &R) {
            // Each non-blank line is one sire; n is the line's number in the file.
            for (int n = 1; !R.AtEnd(); ++n) {
                const QString line = R.Raw();
                if (!line.trimmed().isEmpty())
                    Set.Sires << SireOfLine(line, n, Set.Format);
            }
        }))
        return false;
    // Without herd profiles only the sires are read; the other files are never opened.
    if (!Groups.HerdProfiles)
        return true;
    // Tag types must be read first: the accounts, the shared assignment blocks and the
    // applications all translate old tag type keys through this map.
    QHash<QString, QString> types;
    if (!read(Tv4::TagTypes, Set.HasTagTypes, [&](TTv4Reader &R) { ReadTagTypes(R, Set, types); }) ||
        !read(Tv4::Accounts, Set.HasAccounts, [&](TTv4Reader &R) { ReadAccounts(R, Set, types); }) ||
        !read(Tv4::CommonTagSeries, Set.HasCommonSeries,
              [&](TTv4Reader &R) {
                  int number = 0;
                  Set.CommonSeries = ReadSeriesBlock(R, Set, number);
              }) ||
        !read(Tv4::CommonTagAssignment, Set.HasCommonGroups,
              [&](TTv4Reader &R) {
                  int number = 0;
                  Set.CommonGroups = ReadGroupBlock(R, Set, number, types);
              }) ||
        !read(Tv4::PendingApps, Set.HasApplications, [&](TTv4Reader &R) { ReadApplications(R, Set); }))
        return false;
    // The applications' tag types, by the same map.
    for (TTv4Application &a : Set.Applications) {
        // An old key the map does not hold becomes null.
        const QString type = types.value(a.OldTagType);
        a.Own["FTYPNMBR"] = type.isEmpty() ? NullText : QVariant(type);
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Status texts
// ---------------------------------------------------------------------------------------

QString UpgradeStatusText(int Group)
{
    // Group numbers match the ones the writer passes to its progress callback: 0 sires, 1 tag
    // types, 2 accounts, 3 applications, 4 shared series, 5 shared groups; any other number gives
    // the last text.
    switch (Group) {
    case 0:
        return QCoreApplication::translate("Upgrade", "Processing USER SIRES...");
    case 1:
        return QCoreApplication::translate("Upgrade", "Processing TAG TYPES...");
    case 2:
        return QCoreApplication::translate("Upgrade", "Processing HERD PROFILES...");
    case 3:
        return QCoreApplication::translate("Upgrade", "Processing PENDING APPLICATIONS...");
    case 4:
        return QCoreApplication::translate("Upgrade", "Processing TAG SERIES...");
    default:
        return QCoreApplication::translate("Upgrade", "Processing TAG ASSIGNMENT...");
    }
}

QString UpgradeProgressText(int Group)
{
    // Same group numbering as UpgradeStatusText.
    switch (Group) {
    case 0:
        return QCoreApplication::translate("Upgrade", "Upgrading User Sires...");
    case 1:
        return QCoreApplication::translate("Upgrade", "Upgrading Tag Types...");
    case 2:
        return QCoreApplication::translate("Upgrade", "Upgrading Herd Profiles...");
    case 3:
        return QCoreApplication::translate("Upgrade", "Upgrading Pending Applications...");
    case 4:
        return QCoreApplication::translate("Upgrade", "Upgrading Common Tag Series...");
    default:
        return QCoreApplication::translate("Upgrade", "Upgrading Common Tag Assignments...");
    }
}

// ---------------------------------------------------------------------------------------
// The write
// ---------------------------------------------------------------------------------------

namespace {

// Holds references to the set, the result and the progress callback, so it must not outlive them;
// m_accounts points into m_set.Accounts.
class TUpgradeWriter {
public:
    TUpgradeWriter(const TUpgradeSet &Set, TUpgradeResult &Result, const TUpgradeProgress &Progress)
        : m_set(Set), m_result(Result), m_progress(Progress)
    {
    }
    bool Run(); // false: rolled back, m_result.Error says why

    // Filled by Heading, Totals and Both; PerformUpgrade writes it to the report file once the run
    // has committed.
    QStringList Report; // user's language

private:
    bool Exec(const QString &Sql, const QVariantMap &Values, QSqlError *Error = nullptr)
    {
        return DmdTarvoData->execSql(Sql, Values, Error);
    }
    // Each record's statements sit between Savepoint and Release or Undo, so a failed record is
    // undone alone while the records before it stay in the open transaction.
    bool Savepoint() { return Exec(QStringLiteral("SAVEPOINT UPGRADEREC"), {}); }
    // The results of Release and Undo are not checked.
    void Release() { Exec(QStringLiteral("RELEASE SAVEPOINT UPGRADEREC"), {}); }
    void Undo() { Exec(QStringLiteral("ROLLBACK TO SAVEPOINT UPGRADEREC"), {}); }
    bool Insert(const QString &Table, const QVariantMap &Values, QSqlError *Error);
    void Step(int Group, int Done, int Total)
    {
        // Percent of the group done: 3 of 8 gives 37; an empty group reports 100.
        if (m_progress)
            m_progress(Group, Total <= 0 ? 100 : std::min(100, Done * 100 / Total));
    }
    void Failed(const QString &Sentence, const QSqlError &Error);
    // Both to the report (user's language) and the log (English).
    void Both(const QString &Report, const QString &Log)
    {
        this->Report << Report;
        TarvoLogWriteLn(Log);
    }
    void Heading(const char *English, const char *Spanish, int ReportDashes, int LogDashes);
    void Totals(int Processed, int Rejected);

    void WriteSires();
    void WriteTagTypes();
    void WriteAccounts();
    void WriteShared();
    void WriteApplications();

    const TUpgradeSet &m_set;
    TUpgradeResult &m_result;
    const TUpgradeProgress &m_progress;
    QHash<QString, const TTv4Account *> m_accounts; // old key -> the account written
    QSet<QString> m_keys;                           // account + "/" + management ID written
};

bool TUpgradeWriter::Insert(const QString &Table, const QVariantMap &Values, QSqlError *Error)
{
    // Columns and marks come from the map's keys in its own order: {"A": "", "B": 1} gives "Insert
    // Into T (A,B) Values (:A,:B)" with A bound as null.
    QStringList columns, marks;
    QVariantMap values;
    for (auto it = Values.constBegin(); it != Values.constEnd(); ++it) {
        columns << it.key();
        marks << u':' + it.key();
        // An empty text is stored as no value, as the screens store it.
        const bool emptyText = it->metaType() == QMetaType::fromType<QString>() && it->toString().isEmpty();
        values.insert(it.key(), emptyText ? NullText : *it);
    }
    return Exec(QStringLiteral("Insert Into ") + Table + QStringLiteral(" (") + columns.join(u',') +
                    QStringLiteral(") Values (") + marks.join(u',') + u')',
                values, Error);
}

void TUpgradeWriter::Failed(const QString &Sentence, const QSqlError &Error)
{
    // Logged, and added to the result's errors with the engine's text on a second line when there
    // is one.
    const QString engine = Error.text().trimmed();
    TarvoLogError(Sentence, engine);
    m_result.Errors << Sentence + (engine.isEmpty() ? QString() : u'\n' + engine);
}

void TUpgradeWriter::Heading(const char *English, const char *Spanish, int ReportDashes, int LogDashes)
{
    // The report takes the Spanish heading when FLanguage is 2; the log always takes the English
    // one, each with its own number of dashes.
    Report << ((FLanguage == 2) ? QString::fromUtf8(Spanish) : QString::fromLatin1(English))
           << QString(ReportDashes, u'-');
    TarvoLogWriteLines({QString::fromLatin1(English), QString(LogDashes, u'-')});
}

void TUpgradeWriter::Totals(int Processed, int Rejected)
{
    const bool es = (FLanguage == 2);
    // The extra space in "REJECTED  :" lines its colon up with the one after "PROCESSED".
    Report << QString()
           << (es ? QStringLiteral("TOTAL REGISTROS PROCESADOS : ")
                  : QStringLiteral("TOTAL RECORDS PROCESSED : ")) +
                  QString::number(Processed)
           << (es ? QStringLiteral("TOTAL REGISTROS RECHAZADOS : ")
                  : QStringLiteral("TOTAL RECORDS REJECTED  : ")) +
                  QString::number(Rejected)
           << QString();
    TarvoLogWriteLines({QString(), QStringLiteral("TOTAL RECORDS PROCESSED : ") + QString::number(Processed),
                        QStringLiteral("TOTAL RECORDS REJECTED  : ") + QString::number(Rejected)});
}

void TUpgradeWriter::WriteSires()
{
    Heading("ERROR LOG FOR USERS SIRES TABLE", "BITACORA DE ERRORES PARA LA TABLA DE SEMENTALES DEL USUARIO",
            81, 31);
    int done = 0;
    for (const TTv4Sire &s : m_set.Sires) {
        // Progress shows the records finished before this one; the Step after the loop brings it
        // to 100.
        Step(0, done++, int(m_set.Sires.size()));
        ++m_result.SiresProcessed;
        // The report gets the reason in the user's language and the log the English text, which
        // defaults to the same; an empty reason writes the line alone.
        const auto reject = [&](const QString &Why, const QString &English = QString()) {
            ++m_result.SiresRejected;
            Both(s.Text + Why, s.Text + (English.isEmpty() ? Why : English));
        };
        const bool hasCodes = !s.Stud.isEmpty() && !s.Code.isEmpty();
        // A line with neither a registration number nor both stud and code, or any line holding "
        // BULL " in any case, is refused without a reason.
        if ((s.Reg.isEmpty() && !hasCodes) || s.Text.toUpper().contains(QStringLiteral(" BULL "))) {
            reject(QString());
            continue;
        }
        // A sire with no country is taken as "USA".
        const QString country = s.Country.isEmpty() ? QStringLiteral("USA") : s.Country.toUpper();
        bool studOk = true, codeOk = true;
        // The stud and the code must be whole numbers when given; the NAAB ID is built only when
        // stud, breed and code are all present and numeric.
        if (!s.Stud.isEmpty())
            s.Stud.toInt(&studOk);
        if (!s.Code.isEmpty())
            s.Code.toInt(&codeOk);
        const QString naab = hasCodes && !s.Breed.isEmpty() && studOk && codeOk
                                 ? ExpandNAAB(s.Stud + s.Breed + s.Code)
                                 : QString();
        // Refused as invalid when stud or code is not numeric, when a given registration number
        // does not fit the country, or when there is neither a registration number nor a NAAB ID.
        if (!studOk || !codeOk || (!s.Reg.isEmpty() && !IsValidRegistrationNumberForCode(s.Reg, country)) ||
            (s.Reg.isEmpty() && naab.isEmpty())) {
            reject(QCoreApplication::translate("Upgrade", ": INVALID SIRE!"),
                   QStringLiteral(": INVALID SIRE!"));
            continue;
        }
        // A sire that FindKeyFromSires finds by NAAB ID or by normalised registration is refused
        // as a duplicate.
        if (FindKeyFromSires(naab, NormalizeRegistration(s.Reg))) {
            reject(QCoreApplication::translate("Upgrade", ": DUPLICATED!"), QStringLiteral(": DUPLICATED!"));
            continue;
        }
        if (!Savepoint()) {
            reject(QStringLiteral(": ") + DmdTarvoData->database().lastError().text().trimmed());
            continue;
        }
        int added = 0;
        QString failure;
        QSqlError error;
        bool ok = InsertUserSireRecords(naab, s.Reg, country, s.Breed, &added, nullptr, &failure, &error);
        // A sire the master list does not hold is made of the line's values: its names too.
        if (ok && MasterSireQuery().empty()) {
            QVariantMap names{
                {"SHORT", s.Short.left(30)}, {"LONG", s.Long.left(30)}, {"USE", s.Use.left(30)}};
            QString where;
            // The row is found by its NAAB ID, or, without one, by the registration number among
            // rows that have no NAAB ID; only rows with FTRANSFR 'N' are changed.
            if (!naab.isEmpty()) {
                where = QStringLiteral("FREGNAAB = :NAAB");
                names.insert("NAAB", SireNaab(naab));
            } else {
                where = QStringLiteral("FREGNAAB is null And FREGNUMB = :REG");
                names.insert("REG", NormalizeRegistration(s.Reg));
            }
            ok = Exec(
                QStringLiteral("Update USER_SIRES Set FSHONAME = :SHORT, FLONNAME = :LONG, FUSENAME = :USE "
                               "Where FTRANSFR = 'N' And ") +
                    where,
                names, &error);
            if (!ok)
                failure =
                    QStringLiteral("Errors trying to Open USER SIRES TABLE for Inserting User Sire Records.");
        }
        // Undo removes both the inserted records and any name update, so the sire is counted as
        // rejected with nothing of it left.
        if (!ok) {
            Undo();
            Failed(failure, error);
            reject(QStringLiteral(": ") + error.text().trimmed());
            continue;
        }
        Release();
        // added is the count InsertUserSireRecords reported, which SiresAdded sums.
        m_result.SiresAdded += added;
    }
    Step(0, 1, 1);
    Totals(m_result.SiresProcessed, m_result.SiresRejected);
}

void TUpgradeWriter::WriteTagTypes()
{
    int done = 0;
    for (const TTv4Row &t : m_set.TagTypes) {
        Step(1, done++, int(m_set.TagTypes.size()));
        QSqlError error;
        // A failed tag type is logged and listed in the errors but has no report section and does
        // not stop the others.
        if (!Savepoint() || !Insert(QStringLiteral("TAG_TYPES"), t.Values, &error)) {
            Undo();
            Failed(QStringLiteral("Errors trying to Open TAG TYPES TABLE While Upgrading from TARVO2000."),
                   error);
            continue;
        }
        Release();
        ++m_result.TagTypes;
    }
}

void TUpgradeWriter::WriteAccounts()
{
    int done = 0;
    for (const TTv4Account &a : m_set.Accounts) {
        Step(2, done++, int(m_set.Accounts.size()));
        const QString nmbr = a.Values.value("FACCNMBR").toString();
        const QString code = a.Values.value("FACCCODE").toString();
        QSqlError error;
        // The code and its sequence are checked before any statement, so a refused account opens
        // no savepoint; its series and groups are dropped with it.
        if (!IsValidAccountCode(code) || !SequenceFits(code, a.Values.value("FACCSEQT").toInt())) {
            error =
                QSqlError(QString(),
                          QCoreApplication::translate(
                              "Upgrade", "\"%1\" is not an account code the program can keep (%2, line %3).")
                              .arg(code, Tv4::Accounts)
                              .arg(a.Line),
                          QSqlError::StatementError);
            Failed(
                QStringLiteral("Errors trying to Open HERD ACCOUNTS TABLE While Upgrading from TARVO2000."),
                error);
            continue;
        }
        // The account, its series and its groups together: all of them or none.
        if (!Savepoint()) {
            Failed(
                QStringLiteral("Errors trying to Open HERD ACCOUNTS TABLE While Upgrading from TARVO2000."),
                DmdTarvoData->database().lastError());
            continue;
        }
        QString failed;
        for (const TTv4Row &s : a.Series) {
            QVariantMap v = s.Values;
            v["FACCNMBR"] = nmbr;
            // After the first failure the remaining inserts are skipped, so error keeps the first
            // failure's text.
            if (failed.isEmpty() && !Insert(QStringLiteral("TAG_SERIES"), v, &error))
                failed =
                    QStringLiteral("Errors trying to Open TAG SERIES TABLE While Upgrading from TARVO2000.");
        }
        for (const TTv4Row &g : a.Groups) {
            QVariantMap v = g.Values;
            v["FACCNMBR"] = nmbr;
            if (failed.isEmpty() && !Insert(QStringLiteral("TAG_ASSIGNMENT"), v, &error))
                failed = QStringLiteral(
                    "Errors trying to Open TAG ASSIGNMENT TABLE While Upgrading from TARVO2000.");
        }
        // The account row is inserted after its series and groups.
        if (failed.isEmpty() && !Insert(QStringLiteral("HERD_ACCOUNT"), a.Values, &error))
            failed =
                QStringLiteral("Errors trying to Open HERD ACCOUNTS TABLE While Upgrading from TARVO2000.");
        if (!failed.isEmpty()) {
            Undo();
            Failed(failed, error);
            continue;
        }
        Release();
        // Only accounts fully written enter the map, so an application whose account failed is
        // rejected below.
        m_accounts.insert(a.OldKey, &a);
        ++m_result.Accounts;
        m_result.Series += int(a.Series.size());
        m_result.Groups += int(a.Groups.size());
    }
}

void TUpgradeWriter::WriteShared()
{
    // Shared rows belong to no account, so FACCNMBR is forced to null; their counts are added to
    // the same Series and Groups totals as the accounts' own.
    const auto write = [&](const QList<TTv4Row> &Rows, int Group, const char *Table, const char *Sentence,
                           int &Count) {
        int done = 0;
        for (const TTv4Row &r : Rows) {
            Step(Group, done++, int(Rows.size()));
            QVariantMap v = r.Values;
            v["FACCNMBR"] = NullText;
            QSqlError error;
            if (!Savepoint() || !Insert(QString::fromLatin1(Table), v, &error)) {
                Undo();
                Failed(QString::fromLatin1(Sentence), error);
                continue;
            }
            Release();
            ++Count;
        }
    };
    // Each group's progress starts at 0 even when it has no rows.
    if (m_progress)
        m_progress(4, 0);
    write(m_set.CommonSeries, 4, "TAG_SERIES",
          "Errors trying to Open TAG SERIES TABLE While Upgrading from TARVO2000.", m_result.Series);
    if (m_progress)
        m_progress(5, 0);
    write(m_set.CommonGroups, 5, "TAG_ASSIGNMENT",
          "Errors trying to Open TAG ASSIGNMENT TABLE While Upgrading from TARVO2000.", m_result.Groups);
}

void TUpgradeWriter::WriteApplications()
{
    Heading("ERROR LOG FOR PENDING APPLICATIONS TABLE",
            "BITACORA DE ERRORES PARA LA TABLA DE APLICACIONES PENDIENTES", 76, 40);
    int done = 0;
    for (const TTv4Application &a : m_set.Applications) {
        Step(3, done++, int(m_set.Applications.size()));
        ++m_result.AppsProcessed;
        const QString mngmt = a.Values.value("FMNGMTID").toString();
        // Matched by the old account key the record carried, not by the new account number.
        const TTv4Account *acc = m_accounts.value(a.OldAccount);
        if (!acc) {
            // Never written with an empty account.
            ++m_result.AppsRejected;
            Both(QCoreApplication::translate(
                     "Upgrade", "Application Number : %1 - its account (old key %2) was not taken over.")
                     .arg(mngmt, a.OldAccount),
                 QStringLiteral("Application Number : ") + mngmt +
                     QStringLiteral(" - its account (old key ") + a.OldAccount +
                     QStringLiteral(") was not taken over."));
            continue;
        }
        const QVariantMap &account = acc->Values;
        const QString nmbr = account.value("FACCNMBR").toString();
        QVariantMap v = a.Values;
        v["FACCNMBR"] = nmbr;
        // The account's identification settings replace the record's own when it follows them.
        QVariantMap own = a.Own;
        if (a.UseAccount) {
            // A null account column takes the default; so does a column the account never set, as
            // for an account whose option is outside 0 to 7.
            const auto from = [&](const char *Column, const char *AccountColumn, const QVariant &Empty) {
                const QVariant x = account.value(QString::fromLatin1(AccountColumn));
                own[QString::fromLatin1(Column)] = x.isNull() ? Empty : x;
            };
            from("FACTRUSH", "FALWRUSH", "N");
            from("FREQCERT", "FREQCERT", "N");
            from("FLEFTTAT", "FTATLEAR", -1);
            from("FRIGHTAT", "FTATREAR", -1);
            from("FLEFTFRZ", "FFRZLSID", -1);
            from("FRIGHFRZ", "FFRZRSID", -1);
            from("FLEFTEAR", "FTAGLEAR", "N");
            from("FRIGHEAR", "FTAGREAR", "N");
            from("FIDOPTIO", "FIDOPTON", 4);
        }
        // When the account has no tag assignment, the application's tag type is dropped even if
        // one was read.
        if (account.value("FTAGASSN").toInt() == 0)
            own["FTYPNMBR"] = NullText;
        // The rush flag is taken out of the values given to InsertApplicationStatement and put
        // into the statement's values after it is built.
        const QString rush = own.take("FACTRUSH").toString();
        v.insert(own);
        v["FPEDREQT"] = a.UseRegistry ? account.value("FPEDRQST") : QVariant(a.Line20Pedigree);
        // An application that is not of the association's breed is registered as Cattle ID.
        const QString sire = v.value("FSIREREG").toString();
        // The sire's breed is characters 4 and 5 of its expanded NAAB ID; a sire without a valid
        // NAAB ID gives an empty breed.
        const QString sireBreed = IsValidNAABID(sire) ? ExpandNAAB(sire).mid(3, 2) : QString();
        if (IsNotCorvanta(sire, sireBreed, v.value("FDAMBREE").toString(), v.value("FREGTYPE").toInt())) {
            // Such an application is written with registry type 2 and without following the
            // registry.
            v["FREGTYPE"] = 2;
            v["FREGSETS"] = QStringLiteral("N");
        }
        // Rated after the last application is in place; 1 until then.
        TAppStatement s = InsertApplicationStatement(
            v, 1, v.value("FIMPSTRG").toString(),
            {v.value("FRANNAM1").toString(), v.value("FRANNAM2").toString(), v.value("FRANNAM3").toString()});
        s.Values["FACTRUSH"] = rush;
        // A pending (account, management ID) pair is one application: a second record of it is
        // reported, not written.
        const QString key = nmbr + u'/' + QString::number(v.value("FMNGMTID").toLongLong());
        const auto rejected = [&](const QString &Why, const QString &English) {
            ++m_result.AppsRejected;
            // The account is shown without its last character, in the report and the log alike.
            const QString account = nmbr.left(nmbr.size() - 1);
            Both(QCoreApplication::translate("Upgrade", "Application Number : %1 - Account Number : %2")
                         .arg(mngmt, account) +
                     Why,
                 QStringLiteral("Application Number : ") + mngmt + QStringLiteral(" - Account Number : ") +
                     account + English);
        };
        // The tables were emptied at the start, so only records of this run can collide.
        if (m_keys.contains(key)) {
            rejected(QCoreApplication::translate("Upgrade", ": DUPLICATED!"),
                     QStringLiteral(": DUPLICATED!"));
            continue;
        }
        QSqlError error;
        TDbFailure dam;
        bool ok = Savepoint() && Exec(s.Sql, s.Values, &error);
        // A female calf also gets its dam rows; when they fail, Undo removes the application as
        // well.
        if (ok && v.value("FCALFSEX").toString() == u"F" && !InsertDamRecordRows(mngmt, nmbr, &dam)) {
            ok = false;
            error = dam.Error;
        }
        if (!ok) {
            Undo();
            const QString engine = error.text().trimmed();
            // Without an engine text the line ends after the account number.
            rejected(engine.isEmpty() ? QString() : QStringLiteral(": ") + engine,
                     engine.isEmpty() ? QString() : QStringLiteral(": ") + engine);
            continue;
        }
        Release();
        // The key is recorded only after a success, so a record that failed does not make a later
        // one of the same pair a duplicate.
        m_keys.insert(key);
        ++m_result.AppsInserted;
    }
    Step(3, 1, 1);
    Totals(m_result.AppsProcessed, m_result.AppsRejected);
}

bool TUpgradeWriter::Run()
{
    const TUpgradeGroups &g = m_set.Groups;
    // A table that cannot be emptied stops the run with Error set; PerformUpgrade then rolls back
    // everything.
    const auto empty = [&](const QStringList &Tables) {
        for (const QString &t : Tables) {
            QSqlError error;
            if (!Exec(QStringLiteral("Delete From ") + t, {}, &error)) {
                m_result.Error = QCoreApplication::translate(
                                     "Upgrade", "The table %1 could not be emptied; nothing was changed.")
                                     .arg(t) +
                                 u'\n' + error.text().trimmed();
                TarvoLogError(QStringLiteral("Errors trying to empty ") + t +
                                  QStringLiteral(" While Upgrading from TARVO2000."),
                              error.text().trimmed());
                return false;
            }
        }
        return true;
    };
    // Sires are touched only when their group was chosen and the file was present; otherwise
    // USER_SIRES keeps its rows.
    if (g.UserSires && m_set.HasSires) {
        if (m_progress)
            m_progress(0, 0);
        // A file whose lines are all refused (not a sire list at all) leaves the user's list.
        if (!Exec(QStringLiteral("SAVEPOINT UPGRADESIRES"), {}) || !empty({QStringLiteral("USER_SIRES")}))
            return false;
        WriteSires();
        // For example, 10 lines processed and 10 rejected restore the old list; a file with no
        // sire lines at all leaves the table emptied.
        if (!m_set.Sires.isEmpty() && m_result.SiresRejected >= m_result.SiresProcessed) {
            Exec(QStringLiteral("ROLLBACK TO SAVEPOINT UPGRADESIRES"), {});
            m_result.SiresKept = true;
            const QString text = QCoreApplication::translate(
                                     "Upgrade", "No line of %1 was accepted: the user sires were left as "
                                                "they were.")
                                     .arg(Tv4::UserSires);
            Both(text, QStringLiteral("No line of %1 was accepted: the user sires were left as they were.")
                           .arg(Tv4::UserSires));
            m_result.Errors << text;
        }
        Exec(QStringLiteral("RELEASE SAVEPOINT UPGRADESIRES"), {});
    }
    if (g.HerdProfiles) {
        // Every herd table is emptied whenever the group is chosen, including those whose files
        // were missing.
        if (!empty({QStringLiteral("PENDING_DAMS"), QStringLiteral("APPLICATIONS"),
                    QStringLiteral("TAG_ASSIGNMENT"), QStringLiteral("TAG_SERIES"),
                    QStringLiteral("TAG_TYPES"), QStringLiteral("HERD_ACCOUNT")}))
            return false;
        if (m_progress)
            m_progress(1, 0);
        WriteTagTypes();
        if (m_progress)
            m_progress(2, 0);
        WriteAccounts();
        // Every shared series and group is in place before an application is rated.
        WriteShared();
        // Applications are written only when their file was present.
        if (m_set.HasApplications) {
            if (m_progress)
                m_progress(3, 0);
            WriteApplications();
        }
    }
    return true;
}

QString ReportFileName(const QString &Given)
{
    // Without a given name the report goes to UpgradeProcess.log under MainProgPath.
    return Given.isEmpty() ? MainProgPath + QStringLiteral("UpgradeProcess.log") : Given;
}

} // namespace

TUpgradeResult PerformUpgrade(const QString &Folder, const TUpgradeGroups &Groups,
                              const TUpgradeProgress &Progress, const QString &ReportFile)
{
    TUpgradeResult result;
    // Nothing is read or logged without an open connection.
    if (!DmdTarvoData || !DmdTarvoData->connected()) {
        result.Error =
            QCoreApplication::translate("Upgrade", "The database is not open; nothing was changed.");
        return result;
    }
    TUpgradeSet set;
    QString error;
    TarvoLogWriteLines({QStringLiteral("Upgrade from TARVO2000 started: ") + LogTimestamp(),
                        QStringLiteral("  Data folder: ") + QDir::toNativeSeparators(Folder),
                        QStringLiteral("  User Sires: ") + (Groups.UserSires ? "Yes" : "No") +
                            QStringLiteral(", Herd Profiles: ") + (Groups.HerdProfiles ? "Yes" : "No")});
    // Every file is read before anything is touched.
    if (!ReadUpgradeSet(Folder, Groups, set, &error)) {
        result.Error = error;
        TarvoLogWriteLn(QStringLiteral("Upgrade from TARVO2000 stopped before any change: ") +
                        QString(error).replace(u'\n', u' '));
        return result;
    }
    result.Read = true;
    // Each missing file is reported and logged; its group was already skipped while reading.
    for (const QString &p : set.Missing) {
        result.Missing << MissingText(p);
        TarvoLogWriteLn(QStringLiteral("File ") + QDir::toNativeSeparators(p) +
                        QStringLiteral(" DOES NOT exists; its group was skipped."));
    }

    TUpgradeWriter writer(set, result, Progress);
    bool ok = false;
    {
        TLogBatch batch;
        // Committing any work left open first keeps the later rollback from discarding it.
        if (DmdTarvoData->inTransaction())
            DmdTarvoData->hardCommit(); // the run is one transaction of its own
        ok = writer.Run();
    }
    if (!ok) {
        // The rollback undoes the emptied tables too, so a failed run leaves the database as it
        // was before.
        DmdTarvoData->rollback();
        return result;
    }
    if (Groups.HerdProfiles && set.HasApplications && result.AppsInserted > 0) {
        // The status of each application, as every later re-rating gives it; commits the whole run.
        if (Progress)
            Progress(3, 100);
        const TRatingRun run = RatePendingApplications(QString());
        result.Errors << run.Errors;
        // When the rating's select fails, the run is committed here instead.
        result.Committed = !run.SelectFailed || DmdTarvoData->hardCommit();
    } else {
        result.Committed = DmdTarvoData->hardCommit();
    }
    // A failed commit is rolled back and reported as no change, and no report file is written.
    if (!result.Committed) {
        DmdTarvoData->rollback();
        result.Error = QCoreApplication::translate(
            "Upgrade", "The upgrade could not be committed; nothing was changed.");
        return result;
    }
    if (Groups.HerdProfiles)
        NotifyAccountsChanged();

    // The report: the sections, the values cut to their columns, the note.
    QStringList report = writer.Report;
    if (!set.Cuts.isEmpty()) {
        const QString title =
            QCoreApplication::translate("Upgrade", "VALUES CUT TO THE LENGTH OF THEIR COLUMNS");
        report << title << QString(title.size(), u'-');
        TarvoLogWriteLn(QStringLiteral("Values cut to the length of their columns:"));
        for (const TUpgradeCut &c : set.Cuts) {
            // For example: Where: FACCNAME (30) "the full value" -> "its first 30 characters"; the
            // log gets only the place and the column.
            report << c.Where + QStringLiteral(": ") + c.Column + QStringLiteral(" (") +
                          QString::number(c.Length) + QStringLiteral(") \"") + c.Value +
                          QStringLiteral("\" -> \"") + c.Value.left(c.Length) + u'"';
            TarvoLogWriteLn(QStringLiteral("  ") + c.Where + QStringLiteral(": ") + c.Column);
        }
        report << QString();
    }
    report << QString()
           << ((FLanguage == 2)
                   ? QStringLiteral("NOTA: Después de revisar ésta bitácora, ciérrela y continúe con los "
                                    "procesos normales.")
                   : QStringLiteral(
                         "NOTE: After reviewing this log, close it and continue with normal process."));
    result.Report = ReportFileName(ReportFile);
    // QSaveFile replaces the report only on commit, so a failed write leaves any older report
    // whole; the data stay committed either way.
    QSaveFile file(result.Report);
    if (file.open(QIODevice::WriteOnly)) {
        // Lines are joined with CRLF and the file ends with one.
        file.write(report.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
        if (!file.commit())
            result.Errors << QCoreApplication::translate("Upgrade", "The report %1 could not be written.")
                                 .arg(QDir::toNativeSeparators(result.Report));
    } else {
        result.Errors << QCoreApplication::translate("Upgrade", "The report %1 could not be written.")
                             .arg(QDir::toNativeSeparators(result.Report));
    }
    TarvoLogWriteLn(QStringLiteral("Upgrade from TARVO2000 concluded: ") + LogTimestamp());
    return result;
}
