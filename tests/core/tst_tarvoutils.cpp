// The shared text, date, path, file and list helpers and the vocabulary tables, without a
// database.
#include "TestSupport.h"

#include "TarvoConstants.h"
#include "TarvoGlobals.h"
#include "TarvoLanguage.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"

#include <QBuffer>
#include <QComboBox>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <functional>
#include <stdexcept>

using TextCall = std::function<QString()>;
// Registering the callable type lets each text row carry its own call, so helpers with different
// argument lists share one test.
Q_DECLARE_METATYPE(TextCall)

namespace {
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // This is true only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int Sign(int v)
{
    // The result is -1, 0 or 1. StrCompare only promises a sign, so the tests compare signs rather
    // than raw values.
    return (v > 0) - (v < 0);
}

QStringList Tokens(const QString &source, bool returnEmpty, const QString &separators)
{
    // The tokenizer is drained through HasMoreTokens then GetToken, the call order the tokenizer
    // rows rely on.
    TStringTokenizer t(source, returnEmpty, separators);
    QStringList out;
    while (t.HasMoreTokens())
        out << t.GetToken();
    return out;
}
} // namespace

class TestTarvoUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // FLanguage is global. Each test starts at 1 and cleanup resets it to 0, so a test that
        // switches it, as the build date test does with 2, does not affect later ones.
        FLanguage = 1;
        DialogSeam::setEnabled(true);
        DialogSeam::clear();
    }
    void cleanup() { FLanguage = 0; }

    // ----- vocabulary tables -------------------------------------------------------------

    void statesAreParallelInNameOrder()
    {
        // The codes follow the order of the long names, which is why AK precedes AZ and IA follows
        // IN. USStatesLong must hold 53 sorted, distinct names, so index i of one list pairs with
        // index i of the other.
        const QStringList codes =
            QString("AL AK AZ AR CA CO CT DE DC FL GA HI ID IL IN IA KS KY LA ME MD MA MI MN MS "
                    "MO MT NE NV NH NJ NM NY NC ND OH OK OR PA PR RI SC SD TN TX UT VT VI VA "
                    "WA WV WI WY")
                .split(' ');
        QCOMPARE(USStatesShort, codes);
        QCOMPARE(USStatesLong.size(), 53);
        QStringList sorted = USStatesLong;
        sorted.sort();
        QCOMPARE(USStatesLong, sorted);
        // removeDuplicates returns how many entries it removed. Zero means every name maps back to
        // exactly one code.
        QCOMPARE(QStringList(USStatesLong).removeDuplicates(), qsizetype(0));
        // The pairs are ones easy to confuse, such as AK/AR, ID/IA, MI/MS/MO/MT and VA/VI/WV. Each
        // is checked in both directions.
        const QList<QPair<QString, QString>> pairs{
            {"AK", "Alaska"},      {"AR", "Arkansas"}, {"DC", "Dist.of Columbia"}, {"IA", "Iowa"},
            {"ID", "Idaho"},       {"ME", "Maine"},    {"MI", "Michigan"},         {"MO", "Missouri"},
            {"MS", "Mississippi"}, {"MT", "Montana"},  {"NE", "Nebraska"},         {"NV", "Nevada"},
            {"PR", "Puerto Rico"}, {"VA", "Virginia"}, {"VI", "Virgin Islands"},   {"WV", "West Virginia"}};
        for (const auto &[code, name] : pairs) {
            QCOMPARE(GetShortOrLong(code, USStatesShort, USStatesLong), name);
            QCOMPARE(GetShortOrLong(name, USStatesLong, USStatesShort), code);
        }
    }

    void smallVocabulariesTranslateBothWays()
    {
        // GetShortOrLong finds the value in the first list and returns the entry at the same index
        // in the second. Y sits at index 1, so it maps to index 1 of YesNoStrings or of
        // CadenaSiNo.
        QCOMPARE(YesNoCodes.indexOf("Y"), 1);
        QCOMPARE(GetShortOrLong("Y", YesNoCodes, YesNoStrings), QString("Yes"));
        QCOMPARE(GetShortOrLong("Y", YesNoCodes, CadenaSiNo), QString("Si"));
        QCOMPARE(GetShortOrLong("F", SexCodes, SexNames), QString("Female"));
        QCOMPARE(GetShortOrLong("Masculino", SexosNames, SexCodes), QString("M"));
        QCOMPARE(GetShortOrLong("Spanish", LanguagesDescription, LanguagesTranslated), QString("Español"));
    }

    // ----- version ------------------------------------------------------------------------

    void versionTextsComeFromTheBuildVersion()
    {
        // minor and release start at 9, so the test catches either output being left unwritten
        // instead of set to 0.
        quint16 major = 0, minor = 9, release = 9, build = 0;
        GetBuildInfo(major, minor, release, build);
        QCOMPARE(major, quint16(6));
        QCOMPARE(minor, quint16(0));
        QCOMPARE(release, quint16(0));
        QCOMPARE(build, quint16(118));
        // The version text joins major 6 and build 118 around " - Rel.", and the build number
        // combines the same two values into 6118.
        QCOMPARE(GetVersionInfo(), QString("6 - Rel.118"));
        QCOMPARE(GetBuildNumber(), 6118);
        QCOMPARE(TarvoBuildDate, QDate(2024, 4, 5));
        // The day number counts days from QDate(1899, 12, 30), the same day zero DateString treats
        // as no date.
        QCOMPARE(QDate(1899, 12, 30).daysTo(TarvoBuildDate), qint64(TarvoBuildDayNumber));
    }

    void buildDateUsesTheMonthNamesOfTheLanguage()
    {
        // The day is written without zero padding, so 5 stays 5, and an invalid date gives an
        // empty string. With FLanguage 2 only the month name changes, checked by its prefix.
        QCOMPARE(FormatBuildDate(QDate(2024, 4, 5)), QString("Apr/5/2024"));
        QCOMPARE(FormatBuildDate(QDate(2023, 12, 25)), QString("Dec/25/2023"));
        QCOMPARE(FormatBuildDate(QDate()), QString());
        FLanguage = 2;
        const QString spanish = FormatBuildDate(QDate(2024, 1, 5));
        QVERIFY2(spanish.startsWith("ene") && spanish.endsWith("/5/2024"), qPrintable(spanish));
    }

    // ----- paths and files ----------------------------------------------------------------

    void subDirFileNames_data()
    {
        // Whatever separator style or leading and trailing separators the inputs carry, the result
        // joins MainProgPath, the sub-directory and the file with single forward slashes. For
        // example, /prog/ with \Data\Old and TARVODB.GDB gives /prog/Data/Old/TARVODB.GDB. An
        // empty sub-directory puts the file straight under the program path.
        QTest::addColumn<QString>("subDir");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("backslashes") << "\\Archive\\"
                                     << "x.txt"
                                     << "/prog/Archive/x.txt";
        QTest::newRow("slashes") << "/Archive/"
                                 << "x.txt"
                                 << "/prog/Archive/x.txt";
        QTest::newRow("bare") << "Archive"
                              << "x.txt"
                              << "/prog/Archive/x.txt";
        QTest::newRow("trailing only") << "Archive\\"
                                       << "x.txt"
                                       << "/prog/Archive/x.txt";
        QTest::newRow("nested") << "\\Data\\Old"
                                << "TARVODB.GDB"
                                << "/prog/Data/Old/TARVODB.GDB";
        QTest::newRow("no sub-directory") << ""
                                          << "TarvoLog.log"
                                          << "/prog/TarvoLog.log";
        QTest::newRow("file with separator") << "Archive"
                                             << "\\x.txt"
                                             << "/prog/Archive/x.txt";
    }
    void subDirFileNames()
    {
        QFETCH(QString, subDir);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        // MainProgPath is global and is restored before any comparison. A failing QCOMPARE returns
        // from the test, which would otherwise leave /prog/ behind for later tests.
        const QString saved = MainProgPath;
        MainProgPath = "/prog/";
        const QString got = ConstructAppSubDirFileName(subDir, fileName);
        const QString plain = ConstructAppPathFileName("a.txt");
        MainProgPath = saved;
        QCOMPARE(got, expected);
        QCOMPARE(plain, QString("/prog/a.txt"));
    }

    void readStringFromFileJoinsLinesWithCrLf_data()
    {
        // CR LF, LF and lone CR all end a line. Lines are rejoined with CR LF and the final line
        // end is dropped; a CR CR pair yields an empty line in the middle. A UTF-8 BOM selects
        // UTF-8 and is removed. A file in Windows-1252 is decoded as such, as the expected text of
        // that row shows.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF, last line ended") << QByteArray("one\r\ntwo\r\n") << "one\r\ntwo";
        QTest::newRow("LF only") << QByteArray("one\ntwo") << "one\r\ntwo";
        QTest::newRow("CR only, empty line") << QByteArray("one\r\rtwo\r") << "one\r\n\r\ntwo";
        QTest::newRow("UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBFNi\xC3\xB1o\r\n") << QString::fromUtf8("Niño");
        QTest::newRow("Windows-1252")
            << QByteArray("Espa\xF1ol\r\nS\xED \x92\x80") << QString::fromUtf8("Español\r\nSí ’€");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void readStringFromFileJoinsLinesWithCrLf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("in.txt"), bytes));
        QCOMPARE(ReadStringFromFile(dir.filePath("in.txt")), expected);
        // A missing file gives an empty string rather than an error.
        QCOMPARE(ReadStringFromFile(dir.filePath("missing.txt")), QString());
    }

    void tempFileNamesAreNewEmptyFiles()
    {
        // Each call creates a new empty file in the system temp folder and returns its absolute
        // path, with a different name every time. Only the first three characters of the prefix
        // are used, so Tarvo gives names starting Tar, not Tarv.
        const QString a = CreateTempFileName("Tarvo");
        const QString b = CreateTempFileName("Tarvo");
        QVERIFY(!a.isEmpty());
        QVERIFY(a != b);
        for (const QString &name : {a, b}) {
            const QFileInfo info(name);
            QVERIFY(info.isAbsolute());
            QVERIFY(info.exists());
            QCOMPARE(info.size(), qint64(0));
            QCOMPARE(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
            QVERIFY(info.fileName().startsWith("Tar"));
            QVERIFY(!info.fileName().startsWith("Tarv"));
            // The files really exist, so each one is removed here.
            QFile::remove(name);
        }
    }

    void fileSizes()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("f.bin"), QByteArray(1234, 'x')));
        // The two size helpers differ on failure. GetAFileSize gives -1 for a missing file and for
        // a directory, while FileSize gives 0 for a missing file.
        QCOMPARE(GetAFileSize(dir.filePath("f.bin")), qint64(1234));
        QCOMPARE(FileSize(dir.filePath("f.bin")), qint64(1234));
        QCOMPARE(GetAFileSize(dir.filePath("none.bin")), qint64(-1));
        QCOMPARE(FileSize(dir.filePath("none.bin")), qint64(0));
        QCOMPARE(GetAFileSize(dir.path()), qint64(-1));
    }

    void shellFileCopyCopiesToFilesAndFolders()
    {
        QTemporaryDir src, dst;
        QVERIFY(WriteFile(src.filePath("A.sub"), "submission\r\n"));
        QVERIFY(WriteFile(src.filePath("B.zip"), QByteArray(300000, '\x5a')));
        QVERIFY(WriteFile(dst.filePath("Renamed.sub"), "old contents that are longer"));
        // Sources and destinations pair by index. A destination naming a file replaces it
        // entirely, so the longer old contents leave no tail. A destination naming a folder
        // receives the file under its own name. The true flag replaces without asking.
        QVERIFY(ShellFileCopy(nullptr, {src.filePath("A.sub"), src.filePath("B.zip")},
                              {dst.filePath("Renamed.sub"), dst.path()}, true, "Copying Submit Files..."));
        QCOMPARE(ReadAll(dst.filePath("Renamed.sub")), QByteArray("submission\r\n"));
        QCOMPARE(ReadAll(dst.filePath("B.zip")), ReadAll(src.filePath("B.zip")));
        QVERIFY(DialogSeam::shown().isEmpty()); // replaced without asking
    }

    void shellFileCopyAsksBeforeReplacingWithoutTheFlag()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("new.txt"), "new"));
        QVERIFY(WriteFile(dir.filePath("old.txt"), "old"));
        // Without the replace flag, an existing destination raises one Yes/No box naming the file,
        // and the seam's queued answer decides. With No the old file stays, yet the call still
        // returns true; with Yes the file is overwritten.
        DialogSeam::setNextAnswer(mrNo);
        QVERIFY(ShellFileCopy(nullptr, {dir.filePath("new.txt")}, {dir.filePath("old.txt")}, false, "Copy"));
        QCOMPARE(ReadAll(dir.filePath("old.txt")), QByteArray("old"));
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().at(0).kind, DialogSeam::Kind::YesNo);
        QVERIFY(DialogSeam::shown().at(0).text.contains("old.txt"));
        DialogSeam::setNextAnswer(mrYes);
        QVERIFY(ShellFileCopy(nullptr, {dir.filePath("new.txt")}, {dir.filePath("old.txt")}, false, "Copy"));
        QCOMPARE(ReadAll(dir.filePath("old.txt")), QByteArray("new"));
    }

    void shellFileCopyGivesUpAndReportsFailure()
    {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath("a.txt"), "a"));
        QVERIFY(WriteFile(dir.filePath("b.txt"), "b"));
        const QString blocked = dir.filePath("no-such-folder/a.txt");
        // An unreachable destination is retried a few times, then the copy stops (the files
        // after it are not copied) and false comes back instead of an endless retry.
        QVERIFY(!ShellFileCopy(nullptr, {dir.filePath("a.txt"), dir.filePath("b.txt")},
                               {blocked, dir.filePath("b-copy.txt")}, true, "Copy"));
        QVERIFY(!QFile::exists(blocked));
        QVERIFY(!QFile::exists(dir.filePath("b-copy.txt")));
        // Lists that do not match, and folders as sources, are refused.
        QVERIFY(!ShellFileCopy(nullptr, {}, {}, true, "Copy"));
        QVERIFY(!ShellFileCopy(nullptr, {dir.filePath("a.txt")}, {}, true, "Copy"));
        QVERIFY(!ShellFileCopy(nullptr, {dir.filePath("a.txt"), dir.filePath("b.txt")},
                               {dir.filePath("c.txt")}, true, "Copy"));
        // The mismatched lists copy nothing, not even the first pair.
        QVERIFY(!QFile::exists(dir.filePath("c.txt")));
        QVERIFY(!ShellFileCopy(nullptr, {dir.path()}, {dir.filePath("d")}, true, "Copy"));
    }

    void deleteFilesWithWildCardDeletesMatchingFilesOnly()
    {
        QTemporaryDir dir;
        // Matching ignores case, so B.TMP goes along with a.tmp. The read-only file is removed
        // too, because on POSIX removal depends on the folder's permissions. The folder named
        // folder.tmp is left alone.
        for (const char *name : {"a.tmp", "B.TMP", "keep.txt", "readonly.tmp"})
            QVERIFY(WriteFile(dir.filePath(name), "x"));
        QFile::setPermissions(dir.filePath("readonly.tmp"), QFileDevice::ReadOwner);
        QVERIFY(QDir(dir.path()).mkdir("folder.tmp"));
        // The folder argument ends with a separator here, while the /proc call below passes none.
        // Both forms are joined to the right path.
        DeleteFilesWithWildCard(dir.path() + "/", "*.tmp");
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(left, QStringList({"folder.tmp", "keep.txt"}));
        QVERIFY(DialogSeam::shown().isEmpty());
    }

    void deleteFilesWithWildCardReportsEachFileItCannotDelete()
    {
        // Files of /proc cannot be removed by anyone.
        DeleteFilesWithWildCard("/proc/self", "status");
        // Each failure is reported as one Error box: the full path followed by a fixed suffix.
        QCOMPARE(DialogSeam::shown().size(), 1);
        QCOMPARE(DialogSeam::shown().at(0).kind, DialogSeam::Kind::Error);
        QCOMPARE(DialogSeam::shown().at(0).text, QString("/proc/self/status: Could NOT be Deleted..."));
        QVERIFY(QFile::exists("/proc/self/status"));
    }

    // ----- text -----------------------------------------------------------------------------

    void textHelpers_data()
    {
        // The edge rows cover negative and zero counts, padding that keeps longer input whole, and
        // empty operands of the join helpers. With width 2, a four-digit number is cut to its last
        // two digits (2024 gives 24). The widths in the next test throw instead.
        QTest::addColumn<TextCall>("call");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Characters") << TextCall([] { return Characters('*', 3); }) << "***";
        QTest::newRow("Characters none") << TextCall([] { return Characters('*', -2); }) << "";
        QTest::newRow("Spaces") << TextCall([] { return Spaces(4); }) << "    ";
        QTest::newRow("Spaces zero") << TextCall([] { return Spaces(0); }) << "";
        QTest::newRow("PrependZeroes") << TextCall([] { return PrependZeroes("42", 5); }) << "00042";
        QTest::newRow("PrependZeroes never shortens")
            << TextCall([] { return PrependZeroes("123456", 4); }) << "123456";
        QTest::newRow("PrependSpaces") << TextCall([] { return PrependSpaces("7", 3); }) << "  7";
        QTest::newRow("PrependSpaces never shortens")
            << TextCall([] { return PrependSpaces("abcd", 2); }) << "abcd";
        QTest::newRow("IntToStr pads") << TextCall([] { return IntToStrWithLeadingZeroes(4, 7); }) << "0007";
        QTest::newRow("IntToStr exact")
            << TextCall([] { return IntToStrWithLeadingZeroes(4, 2024); }) << "2024";
        QTest::newRow("IntToStr year to two")
            << TextCall([] { return IntToStrWithLeadingZeroes(2, 2024); }) << "24";
        QTest::newRow("IntToStr two of 1999")
            << TextCall([] { return IntToStrWithLeadingZeroes(2, 1999); }) << "99";
        QTest::newRow("LimitLength") << TextCall([] { return LimitLength("ABCDEFG", 3); }) << "ABC";
        QTest::newRow("LimitLength short") << TextCall([] { return LimitLength("AB", 3); }) << "AB";
        QTest::newRow("StripLeadingZeroes") << TextCall([] { return StripLeadingZeroes("000120"); }) << "120";
        QTest::newRow("StripLeadingZeroes all") << TextCall([] { return StripLeadingZeroes("000"); }) << "";
        QTest::newRow("StripLeadingZeroes blank first")
            << TextCall([] { return StripLeadingZeroes(" 01"); }) << " 01";
        QTest::newRow("StripNonNumerics")
            << TextCall([] { return StripNonNumerics("(802) 555-0142 x"); }) << "8025550142";
        // Only ASCII 0 to 9 count as digits. The Arabic-Indic and full-width digits are dropped,
        // leaving 1.
        QTest::newRow("StripNonNumerics other digits")
            << TextCall([] { return StripNonNumerics(QString::fromUtf16(u"1\u0663\uFF12")); }) << "1";
        QTest::newRow("AppendWithCRLF") << TextCall([] { return AppendWithCRLF("a", "b"); }) << "a\r\nb";
        QTest::newRow("AppendWithCRLF empty first")
            << TextCall([] { return AppendWithCRLF("", "b"); }) << "b";
        QTest::newRow("AppendWithSpace") << TextCall([] { return AppendWithSpace("a", "b"); }) << "a b";
        QTest::newRow("AppendWithSpace empty second")
            << TextCall([] { return AppendWithSpace("a", ""); }) << "a";
        QTest::newRow("AppendWithString")
            << TextCall([] { return AppendWithString("a", "b", ", "); }) << "a, b";
        QTest::newRow("AppendWithString both empty")
            << TextCall([] { return AppendWithString("", "", ", "); }) << "";
        QTest::newRow("SetPrefix") << TextCall([] { return SetPrefix("ET-", "5"); }) << "ET-5";
        QTest::newRow("SetPrefix empty") << TextCall([] { return SetPrefix("ET-", ""); }) << "";
        // PutQuote doubles each single quote, the escape used inside SQL string literals. PutAnd
        // doubles each ampersand, which Qt shows as one literal & instead of a mnemonic.
        QTest::newRow("PutQuote") << TextCall([] { return PutQuote("O'NEIL'S"); }) << "O''NEIL''S";
        QTest::newRow("PutAnd") << TextCall([] { return PutAnd("Save & Exit&"); }) << "Save && Exit&&";
        // The first occurrence of the character is kept and every later one is removed, so -a-b--
        // becomes -ab.
        QTest::newRow("OnlyOneCharacter blanks")
            << TextCall([] { return OnlyOneCharacter(' ', "A  B C"); }) << "A BC";
        QTest::newRow("OnlyOneCharacter dashes")
            << TextCall([] { return OnlyOneCharacter('-', "-a-b--"); }) << "-ab";
        QTest::newRow("OnlyOneCharacter absent")
            << TextCall([] { return OnlyOneCharacter('/', "abc"); }) << "abc";
        QTest::newRow("WriteBoolean true") << TextCall([] { return WriteBoolean(true); }) << "Y";
        QTest::newRow("WriteBoolean false") << TextCall([] { return WriteBoolean(false); }) << "N";
    }
    void textHelpers()
    {
        QFETCH(TextCall, call);
        QFETCH(QString, expected);
        QCOMPARE(call(), expected);
    }

    void intToStrWithLeadingZeroesRefusesTooLongNumbers()
    {
        // A width too small for the number throws std::invalid_argument, as with 3 for 2024 or 1
        // for 10. The try block also checks the message, since QVERIFY_THROWS_EXCEPTION checks
        // only the type.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, IntToStrWithLeadingZeroes(3, 2024));
        try {
            IntToStrWithLeadingZeroes(1, 10);
            QFAIL("no exception");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString(e.what()), QString("Too many characters in number"));
        }
    }

    void characterClasses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numerical");
        // True only for a non-empty string of ASCII digits. Blanks, a sign and other scripts'
        // digits all fail.
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "12 3" << false;
        QTest::newRow("sign") << "-12" << false;
        QTest::newRow("arabic-indic digit") << QString::fromUtf16(u"12\u0663") << false;
        QTest::newRow("full-width digit") << QString::fromUtf16(u"\uFF11") << false;
    }
    void characterClasses()
    {
        QFETCH(QString, text);
        QFETCH(bool, numerical);
        QCOMPARE(IsNumerical(text), numerical);
        QVERIFY(IsNum('0') && IsNum('9') && !IsNum('a') && !IsNum(QChar(0x0663)));
        // Both tests are ASCII-only: ñ is not a letter, and neither is '[', the character right
        // after 'Z'.
        QVERIFY(IsAlpha('A') && IsAlpha('z') && !IsAlpha('1') && !IsAlpha(QChar(0x00F1)) && !IsAlpha('['));
        QCOMPARE(IntMax(-3, 2), 2);
    }

    void readBooleanStaysOnTheLineReadBooleanLnMovesOn()
    {
        QTemporaryDir dir;
        // The file mixes CR LF and LF line ends. ReadBoolean reads a word but stays on the line.
        // ReadBooleanLn also moves to the next line, so the first ReadBooleanLn reads the empty
        // rest of line one and only the next call reaches FALSE. TRUE and 1 read as true, blanks
        // around a word are skipped, and lower-case true is false.
        QVERIFY(WriteFile(dir.filePath("Options.tv4"), "TRUE\r\nFALSE\n1\r\n TRUE \ntrue\n0"));
        QFile file(dir.filePath("Options.tv4"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextStream in(&file);
        QCOMPARE(ReadBoolean(in), true);
        QCOMPARE(ReadBoolean(in), false); // the line end stopped it: nothing left on the line
        QCOMPARE(ReadBooleanLn(in), false);
        QCOMPARE(ReadBooleanLn(in), false); // FALSE
        QCOMPARE(ReadBooleanLn(in), true);  // 1
        QCOMPARE(ReadBooleanLn(in), true);  // blanks around TRUE
        QCOMPARE(ReadBooleanLn(in), false); // lower-case true
        QCOMPARE(ReadBoolean(in), false);   // 0, at the end of the file
        QVERIFY(in.atEnd());
    }

    // ----- comparison and sorting ---------------------------------------------------------

    void strCompare_data()
    {
        // All-digit strings compare by value, so 9 precedes 10 and 99999 precedes 100000. A number
        // sorts before letters, while mixed codes compare as text, so A10 precedes A9. A sign of 2
        // marks a row where only a non-zero result is required.
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("ignoreCase");
        QTest::addColumn<int>("sign");
        QTest::newRow("9 before 10") << "9"
                                     << "10" << false << -1;
        QTest::newRow("99 before 100") << "99"
                                       << "100" << true << -1;
        QTest::newRow("100000 after 99999") << "100000"
                                            << "99999" << false << 1;
        QTest::newRow("A10 before A9") << "A10"
                                       << "A9" << false << -1;
        QTest::newRow("number before letters") << "500"
                                               << "A" << false << -1;
        QTest::newRow("equal numbers") << "42"
                                       << "42" << false << 0;
        QTest::newRow("case ignored") << "Holstein"
                                      << "HOLSTEIN" << true << 0;
        QTest::newRow("case counts") << "Holstein"
                                     << "HOLSTEIN" << false << 2; // any non-zero
        QTest::newRow("letters") << "apple"
                                 << "Banana" << true << -1;
    }
    void strCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, ignoreCase);
        QFETCH(int, sign);
        const int ab = StrCompare(a, b, ignoreCase);
        const int ba = StrCompare(b, a, ignoreCase);
        if (sign == 2) {
            QVERIFY(ab != 0);
        } else {
            QCOMPARE(Sign(ab), sign);
        }
        // Swapping the arguments must flip the sign; an equal pair stays 0.
        QCOMPARE(Sign(ba), -Sign(ab));
    }

    void sortStringArray_data()
    {
        // from and to are inclusive indexes. An empty list with to -1 sorts nothing, and the
        // partial row leaves the entries outside 1..3 in place.
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("numbers by value, codes by text")
            << QStringList{"A9", "10", "A10", "9", "100", "2"} << 0 << 5
            << QStringList{"2", "9", "10", "100", "A10", "A9"};
        QTest::newRow("part of the array")
            << QStringList{"z", "c", "b", "a", "0"} << 1 << 3 << QStringList{"z", "a", "b", "c", "0"};
        QTest::newRow("duplicates") << QStringList{"b", "a", "b", "a", "b"} << 0 << 4
                                    << QStringList{"a", "a", "b", "b", "b"};
        QTest::newRow("one entry") << QStringList{"x"} << 0 << 0 << QStringList{"x"};
        QTest::newRow("empty") << QStringList{} << 0 << -1 << QStringList{};
    }
    void sortStringArray()
    {
        QFETCH(QStringList, input);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, expected);
        SortStringArray(input, from, to, false);
        QCOMPARE(input, expected);
    }

    void sortStringArrayMatchesStrCompareOnLargeInputs()
    {
        // Reversed, already sorted and all-equal inputs: the worst cases of a quicksort that
        // takes the last entry as pivot.
        QStringList reversed, same, mixed;
        for (int i = 5000; i > 0; --i) {
            reversed << QString::number(i);
            same << "TT0001";
            mixed << (i % 3 ? QString("Tag %1").arg(i % 97) : QString::number(i % 250));
        }
        // Each list is taken by value, so sorting it leaves the source lists unchanged.
        for (QStringList list : {reversed, same, mixed}) {
            QStringList expected = list;
            // Every pair that StrCompare calls equal in these lists is the identical text. Any
            // correct sort must therefore match this stable reference exactly.
            std::stable_sort(expected.begin(), expected.end(),
                             [](const QString &a, const QString &b) { return StrCompare(a, b, true) < 0; });
            SortStringArray(list, 0, int(list.size()) - 1, true);
            QCOMPARE(list, expected);
        }
        QStringList sorted = reversed;
        SortStringArray(sorted, 0, int(sorted.size()) - 1, false);
        QCOMPARE(sorted.first(), QString("1"));
        QCOMPARE(sorted.last(), QString("5000"));
        // Sorting a sorted list again must change nothing. Index 4998, the second to last of 5000,
        // holds 4999.
        SortStringArray(sorted, 0, int(sorted.size()) - 1, false); // sorted input stays sorted
        QCOMPARE(sorted.at(4998), QString("4999"));
    }

    void sortIgnoringCaseKeepsLettersTogether()
    {
        QStringList list{"b", "A", "C", "a", "B"};
        // With ignoreCase, the two a's and the two b's end up next to each other, in an order the
        // test leaves open, and C comes last.
        SortStringArray(list, 0, 4, true);
        QCOMPARE(list.mid(0, 2).join("").toLower(), QString("aa"));
        QCOMPARE(list.mid(2, 2).join("").toLower(), QString("bb"));
        QCOMPARE(list.at(4), QString("C"));
    }

    void removeDupsAndMultiLineStrings()
    {
        QStringList list{"TS0002", "TS0001", "TS0002", "ts0001", "TS0001"};
        // Only exact repeats are dropped. ts0001 differs in case and stays, sorted after the
        // upper-case codes.
        RemoveDupsFromString(list);
        QCOMPARE(list, QStringList({"TS0001", "TS0002", "ts0001"}));
        // CreateStringArray returns the same entries in the same order.
        QCOMPARE(CreateStringArray(list), list);
    }

    void addMultiLineString_data()
    {
        // Only CR LF or a lone CR ends a line; a lone LF stays inside it. Each line end starts a
        // new entry, so a trailing end adds an empty one, and an empty text still adds one empty
        // entry. Entries already in the list stay first.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << "one\r\ntwo" << QStringList{"one", "two"};
        QTest::newRow("CR") << "one\rtwo" << QStringList{"one", "two"};
        QTest::newRow("lone LF stays in the line") << "one\ntwo" << QStringList{"one\ntwo"};
        QTest::newRow("line end last") << "one\r\n" << QStringList{"one", ""};
        QTest::newRow("empty lines") << "\r\r\n" << QStringList{"", "", ""};
        QTest::newRow("empty") << "" << QStringList{""};
    }
    void addMultiLineString()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QStringList list{"kept"};
        AddMultiLineStringToStringList(text, list);
        QCOMPARE(list, QStringList{"kept"} + lines);
    }

    // ----- dates ----------------------------------------------------------------------------

    void yyyymmddToDate_data()
    {
        // Surrounding blanks are trimmed. The rest must be exactly eight ASCII digits that form a
        // real calendar date with a non-zero year; otherwise an invalid QDate comes back. 29
        // February is refused in a non-leap year.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("plain") << "20240405" << QDate(2024, 4, 5);
        QTest::newRow("blanks around") << " 20240229 " << QDate(2024, 2, 29);
        QTest::newRow("not a leap year") << "20230229" << QDate();
        QTest::newRow("month 13") << "20241301" << QDate();
        QTest::newRow("day 0") << "20240400" << QDate();
        QTest::newRow("year 0") << "00000101" << QDate();
        QTest::newRow("seven characters") << "2024045" << QDate();
        QTest::newRow("letters") << "2024O405" << QDate();
        QTest::newRow("sign") << "2024-405" << QDate();
        QTest::newRow("zero") << "0" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void yyyymmddToDate()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(YYYYMMDDToDate(text), date);
    }

    void monthDashDayDashYear_data()
    {
        // Exactly two dashes are required. Going by the rows, two-digit years up to 50 land in the
        // 2000s and from 51 on in the 1900s, so 00 is 2000, 50 is 2050 and 51 is 1951.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("four-digit year") << "4-5-2024" << QDate(2024, 4, 5);
        QTest::newRow("50 is 2050") << "12-31-50" << QDate(2050, 12, 31);
        QTest::newRow("51 is 1951") << "12-31-51" << QDate(1951, 12, 31);
        QTest::newRow("00 is 2000") << "01-01-00" << QDate(2000, 1, 1);
        QTest::newRow("blanks around") << " 02-29-2024 " << QDate(2024, 2, 29);
        QTest::newRow("one dash") << "12-2024" << QDate();
        QTest::newRow("three dashes") << "1-2-3-4" << QDate();
        QTest::newRow("slashes") << "4/5/2024" << QDate();
        QTest::newRow("month 13") << "13-1-2024" << QDate();
        QTest::newRow("February 30") << "2-30-2024" << QDate();
        QTest::newRow("empty day") << "4--2024" << QDate();
        QTest::newRow("letters") << "Apr-5-2024" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void monthDashDayDashYear()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(MonthDashDayDashYearToDate(text), date);
    }

    void parseDate_data()
    {
        // The format drives parsing and is matched ignoring case. Its separators must appear in
        // the text, and fields between separators may have one or two digits. Formats without
        // separators take fixed widths. YY follows the same split as above, so 51 is 1951. A
        // format with no year, or an empty format, gives no date.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("MM/DD/YY short fields") << "MM/DD/YY"
                                               << "4/5/24" << QDate(2024, 4, 5);
        QTest::newRow("MM/DD/YY full fields") << "MM/DD/YY"
                                              << "04/05/24" << QDate(2024, 4, 5);
        QTest::newRow("MM/DD/YY year 51") << "MM/DD/YY"
                                          << "12/31/51" << QDate(1951, 12, 31);
        QTest::newRow("MM/DD/YYYY") << "MM/DD/YYYY"
                                    << "12/31/1999" << QDate(1999, 12, 31);
        QTest::newRow("YYYYMMDD") << "YYYYMMDD"
                                  << "20240405" << QDate(2024, 4, 5);
        QTest::newRow("MMDDYYYY") << "MMDDYYYY"
                                  << "04052024" << QDate(2024, 4, 5);
        QTest::newRow("YYMMDD") << "YYMMDD"
                                << "240405" << QDate(2024, 4, 5);
        QTest::newRow("DDMMYY") << "DDMMYY"
                                << "050424" << QDate(2024, 4, 5);
        QTest::newRow("MM-DD-YYYY") << "MM-DD-YYYY"
                                    << "4-5-2024" << QDate(2024, 4, 5);
        QTest::newRow("lower-case format") << "mm/dd/yyyy"
                                           << "4/5/2024" << QDate(2024, 4, 5);
        QTest::newRow("month 13") << "MM/DD/YY"
                                  << "13/5/24" << QDate();
        QTest::newRow("day 32") << "MM/DD/YY"
                                << "1/32/24" << QDate();
        QTest::newRow("February 30") << "MM/DD/YYYY"
                                     << "2/30/2024" << QDate();
        QTest::newRow("day 0") << "YYYYMMDD"
                               << "20240400" << QDate();
        QTest::newRow("letters") << "MM/DD/YY"
                                 << "AB/05/24" << QDate();
        QTest::newRow("wrong separator") << "MM/DD/YY"
                                         << "4-5-24" << QDate();
        QTest::newRow("missing year") << "MM/DD/YY"
                                      << "4/5" << QDate();
        QTest::newRow("format without year") << "MM/DD"
                                             << "4/5" << QDate();
        QTest::newRow("empty") << "MM/DD/YY"
                               << "" << QDate();
        QTest::newRow("empty format") << ""
                                      << "4/5/24" << QDate();
    }
    void parseDate()
    {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(ParseDate(format, text), date);
    }

    void dateString_data()
    {
        // Dates are written as YYYYMMDD. The day-zero date and an invalid date both give an empty
        // string, and any non-empty result must parse back to the same date.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << QDate(2024, 4, 5) << "20240405";
        QTest::newRow("early year") << QDate(1900, 1, 1) << "19000101";
        QTest::newRow("day zero") << QDate(1899, 12, 30) << "";
        QTest::newRow("no date") << QDate() << "";
    }
    void dateString()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(DateString(date), text);
        if (!text.isEmpty())
            QCOMPARE(YYYYMMDDToDate(DateString(date)), date);
    }

    // ----- tokenizer ------------------------------------------------------------------------

    void tokenizer_data()
    {
        // With returnEmpty false, a run of separators counts as one and leading separators are
        // skipped. With true, each separator at the start or between two others yields an empty
        // token, but a trailing one adds none, so "," alone gives one empty token. Any character
        // in separators splits the text, and blanks are not trimmed.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("returnEmpty");
        QTest::addColumn<QString>("separators");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("plain") << "a,b,c" << false << "," << QStringList{"a", "b", "c"};
        QTest::newRow("run counts as one") << ",,a,,b,," << false << "," << QStringList{"a", "b"};
        QTest::newRow("run gives empty tokens") << "a,,b" << true << "," << QStringList{"a", "", "b"};
        QTest::newRow("leading separator") << ",a" << true << "," << QStringList{"", "a"};
        QTest::newRow("trailing separator") << "a,b," << true << "," << QStringList{"a", "b"};
        QTest::newRow("only a separator") << "," << true << "," << QStringList{""};
        QTest::newRow("only separators, no empties") << ",;," << false << ",;" << QStringList{};
        QTest::newRow("several separators")
            << "1;2,3\t4" << false << ",;\t" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("blanks are kept") << " a , b " << false << "," << QStringList{" a ", " b "};
        QTest::newRow("no separator") << "abc" << true << "," << QStringList{"abc"};
        QTest::newRow("empty source") << "" << true << "," << QStringList{};
    }
    void tokenizer()
    {
        QFETCH(QString, source);
        QFETCH(bool, returnEmpty);
        QFETCH(QString, separators);
        QFETCH(QStringList, tokens);
        QCOMPARE(Tokens(source, returnEmpty, separators), tokens);
    }

    void tokenizerHasMoreTokensKeepsTheTokenPending()
    {
        // With returnEmpty false, the empty token between the two commas is skipped.
        TStringTokenizer t("a,,b", false, ",");
        QVERIFY(t.HasMoreTokens());
        QVERIFY(t.HasMoreTokens()); // asking again does not skip a token
        QCOMPARE(t.GetToken(), QString("a"));
        QCOMPARE(t.GetToken(), QString("b")); // GetToken alone also reads on
        QVERIFY(!t.HasMoreTokens());
        // Past the end, GetToken returns an empty string rather than failing.
        QCOMPARE(t.GetToken(), QString());
    }

    // ----- lists and windows ----------------------------------------------------------------

    void initComboBoxFillsAndSelects()
    {
        // InitComboBox replaces the old items and selects the given index without emitting
        // currentIndexChanged. For a box named cbxETType, three items remain with ETN third. Of
        // ET, ETS, ETN and IVF, that holds only if the last one, IVF, is dropped.
        QComboBox box, et;
        et.setObjectName("cbxETType");
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        box.addItem("old");
        changed.clear();
        InitComboBox(&box, {"Basic", "Herdbook", "Cattle ID"}, 1);
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.itemText(2), QString("Cattle ID"));
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(changed.count(), 0); // filled from code, not chosen by the user
        InitComboBox(&et, {"ET", "ETS", "ETN", "IVF"}, -1);
        QCOMPARE(et.count(), 3);
        QCOMPARE(et.itemText(2), QString("ETN"));
        QCOMPARE(et.currentIndex(), -1);

        QListWidget list;
        list.addItem("old");
        // InitListBox likewise clears the old item before filling.
        InitListBox(&list, {"one", "two"}, 1);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentRow(), 1);
        QCOMPARE(list.item(0)->text(), QString("one"));
    }

    void setComboKeyFindsTrimmedTextOrClears()
    {
        // Items are compared after trimming, and the first match wins, so the repeated JE gives 1.
        // A failed lookup returns -1. No lookup moves the selection: the last match returned 2,
        // yet the index is still 1. Only an empty key changes it, clearing both the selection and
        // the edit text.
        QComboBox box;
        box.setEditable(true);
        box.addItems({"HO ", "JE", " BS", "JE"});
        box.setCurrentIndex(1);
        QCOMPARE(SetComboKey(&box, "HO"), 0);
        QCOMPARE(SetComboKey(&box, "JE"), 1);
        QCOMPARE(SetComboKey(&box, "BS"), 2);
        QCOMPARE(SetComboKey(&box, "XX"), -1);
        QCOMPARE(box.currentIndex(), 1); // looking up leaves the selection
        QCOMPARE(SetComboKey(&box, ""), -1);
        QCOMPARE(box.currentIndex(), -1);
        QCOMPARE(box.currentText(), QString());
    }

    void moveSelectedTakesItemsWithTheirData()
    {
        QListWidget from, to;
        // MoveSelected walks the selected rows from last to first, so taking one does not shift
        // the rows still to visit. Each item is appended to the destination with its UserRole
        // data.
        from.setSelectionMode(QAbstractItemView::MultiSelection);
        for (const char *name : {"a", "b", "c", "d"}) {
            auto *item = new QListWidgetItem(name, &from);
            item->setData(Qt::UserRole, QString("key-") + name);
        }
        to.addItem("x");
        from.item(1)->setSelected(true);
        from.item(3)->setSelected(true);
        MoveSelected(&from, &to);
        QCOMPARE(from.count(), 2);
        QCOMPARE(from.item(0)->text(), QString("a"));
        QCOMPARE(from.item(1)->text(), QString("c"));
        QCOMPARE(to.count(), 3);
        QCOMPARE(to.item(0)->text(), QString("x"));
        QCOMPARE(to.item(1)->text(), QString("d")); // taken from the last to the first
        QCOMPARE(to.item(2)->text(), QString("b"));
        QCOMPARE(to.item(2)->data(Qt::UserRole).toString(), QString("key-b"));
    }

    void setItemSelectsWithinTheList_data()
    {
        // The index is clamped into the list: -1 selects row 0, and 9 in a three-item list selects
        // row 2. An empty list gets no selection.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("row");
        QTest::newRow("-1 selects the first") << -1 << 0;
        QTest::newRow("inside") << 1 << 1;
        QTest::newRow("too large selects the last") << 9 << 2;
    }
    void setItemSelectsWithinTheList()
    {
        QFETCH(int, index);
        QFETCH(int, row);
        QListWidget list;
        list.addItems({"a", "b", "c"});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        SetItem(&list, index);
        QCOMPARE(list.currentRow(), row);
        QVERIFY(list.item(row)->isSelected());
        QListWidget empty;
        SetItem(&empty, 0); // nothing to select
        QCOMPARE(empty.currentRow(), -1);
    }

    void statusBarIsLightBlueWithNavyText()
    {
        // The background is sampled 40 pixels from the right edge at mid-height, away from the
        // message at the left. The text counts as found if any clearly dark blue pixel lies in the
        // first 80 columns, since font rendering blends the navy palette colour.
        QStatusBar bar;
        bar.resize(300, 24);
        SetStatusBarColor(&bar);
        bar.showMessage("Ready");
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = bar.grab().toImage();
        QCOMPARE(QColor(image.pixel(image.width() - 40, image.height() / 2)), QColor(142, 217, 253));
        QCOMPARE(bar.palette().color(QPalette::WindowText), QColor(0, 0, 128));
        bool navyText = false;
        for (int x = 0; x < 80 && !navyText; ++x)
            for (int y = 0; y < image.height() && !navyText; ++y) {
                const QColor c(image.pixel(x, y));
                navyText = c.red() < 60 && c.green() < 60 && c.blue() > 90;
            }
        QVERIFY(navyText);
    }

    void sizeForTaskBarFillsTheAvailableArea()
    {
        // The window is maximized first, so the test shows SizeForTaskBar leaves the maximized
        // state. The frame itself is then sized to the screen's available area: same top-left,
        // width and bottom.
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMaximized();
        SizeForTaskBar(&window);
        QVERIFY(!(window.windowState() & Qt::WindowMaximized));
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(window.frameGeometry().topLeft(), available.topLeft());
        QCOMPARE(window.frameGeometry().width(), available.width());
        QCOMPARE(window.frameGeometry().bottom(), available.bottom());
    }

    void vistaFontsAreOnePointLargerAboveNine()
    {
        // SetVistaFonts changes the family and adds one point only above 9, so 10 becomes 11 and 9
        // stays 9. The test environment reports no compositing.
        QWidget big, small;
        QFont f = big.font();
        f.setPointSizeF(10);
        big.setFont(f);
        f.setPointSizeF(9);
        small.setFont(f);
        SetVistaFonts(&big);
        SetVistaFonts(&small);
        QCOMPARE(big.font().family(), QString("Segoe UI"));
        QCOMPARE(big.font().pointSizeF(), 11.0);
        QCOMPARE(small.font().pointSizeF(), 9.0);
        QVERIFY(!CompositingEnabled());
    }
};

QTEST_MAIN(TestTarvoUtils)
#include "tst_tarvoutils.moc"
