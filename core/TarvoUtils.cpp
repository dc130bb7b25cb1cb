/*
 * General helpers for the program. Version text comes from build constants and the UPDATES_CTL
 * table. The file also builds paths, reads text files as UTF-8 or Windows-1252, copies and deletes
 * files, pads and cleans strings, parses and prints dates, sorts lists, fills combo and list
 * boxes, sizes windows and splits text into tokens. The insert-statement builder keeps its state
 * in the shared QuryPrt1, QuryPrt2 and QuryValues. It needs BeginBuildSQL first, then one BuildSQL
 * per column, then BindQuryValues on a query prepared from the two parts. Database helpers go
 * through DmdTarvoData and report failures with ReportDbError.
 */
#include "TarvoUtils.h"
#include "FileFailure.h"

#include "TarvoConstants.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QListWidget>
#include <QLocale>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
// A database error without an engine statement (no connection at all).
QSqlError NotConnectedError()
{
    return QSqlError(QString(), QStringLiteral("No database connection."), QSqlError::ConnectionError);
}

bool DatabaseReady()
{
    // False both when the data module pointer is null and when it reports no connection, so
    // callers raise one "not connected" error for either case.
    return DmdTarvoData && DmdTarvoData->connected();
}

// Digits only, 1 to 9 of them (blanks around allowed): the value, else -1.
int SmallNumber(QStringView s)
{
    // At most nine digits are taken, so the running value (at most 999999999) stays inside int; "
    // 42 " gives 42, while "4a" or an empty view gives -1.
    s = s.trimmed();
    if (s.isEmpty() || s.size() > 9)
        return -1;
    int v = 0;
    for (QChar c : s) {
        if (!IsNum(c))
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

int ExpandYear(int year)
{
    // Only years below 100 are widened, with 50 the last put in the 2000s: 50 gives 2050, 51 gives
    // 1951, and 100 or more is kept.
    return year < 100 ? (year < 51 ? 2000 + year : 1900 + year) : year;
}

QDate MakeDate(int year, int month, int day)
{
    // Zero parts are rejected because SmallNumber returns 0 for "00"; years above 9999 are
    // rejected too, so a parsed date never has more than four year digits.
    if (year <= 0 || month <= 0 || day <= 0 || year > 9999)
        return {};
    return QDate(year, month, day); // invalid (null-like) when month or day is out of range
}
} // namespace

// ---------------------------------------------------------------------------------------
// Version and build
// ---------------------------------------------------------------------------------------

void GetBuildInfo(quint16 &Major, quint16 &Minor, quint16 &Release, quint16 &Build)
{
    // The patch number is handed out as Release and the tweak number as Build.
    Major = TARVO_VERSION_MAJOR;
    Minor = TARVO_VERSION_MINOR;
    Release = TARVO_VERSION_PATCH;
    Build = TARVO_VERSION_TWEAK;
}

QString GetVersionInfo()
{
    quint16 major, minor, release, build;
    GetBuildInfo(major, minor, release, build);
    // Only major and build appear: major 5 with build 123 reads "5 - Rel.123".
    return QString::number(major) + QStringLiteral(" - Rel.") + QString::number(build);
}

int GetBuildNumber()
{
    quint16 major, minor, release, build;
    GetBuildInfo(major, minor, release, build);
    // The digits are joined, not added: major 5 and build 123 give 5123.
    return (QString::number(major) + QString::number(build)).toInt();
}

QString FormatBuildDate(const QDate &Date)
{
    if (!Date.isValid())
        return {};
    // The month name follows the program's language; the result is the short month name, "/", the
    // day without a leading zero, "/", the full year.
    const QLocale locale(IsSpanish() ? QLocale::Spanish : QLocale::English);
    return locale.monthName(Date.month(), QLocale::ShortFormat) + u'/' + QString::number(Date.day()) + u'/' +
           QString::number(Date.year());
}

QString GetBuildDate()
{
    const QString failure = QStringLiteral("Errors trying to Open UPDATES CONTROL TABLE for Dates Checking.");
    // Without a connection the failure is reported and "" is returned, so the version string ends
    // with no date instead of failing.
    if (!DatabaseReady()) {
        ReportDbError(nullptr, failure, NotConnectedError());
        return {};
    }
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select FLUPDATE From UPDATES_CTL Where FUPDTKEY = 1"))) {
        ReportDbError(nullptr, failure, q.lastError());
        return {};
    }
    // A missing row or a null FLUPDATE falls back to the compiled-in TarvoBuildDate.
    QDate date = TarvoBuildDate;
    if (q.next() && !q.value(0).isNull())
        date = q.value(0).toDate();
    return FormatBuildDate(date);
}

QString TarvoVersionString()
{
    // The UPDATES_CTL query runs on every call, so a database problem shows its message each time
    // the string is built.
    return QStringLiteral("TarvoID (Version ") + GetVersionInfo() + QStringLiteral(") - ") + GetBuildDate();
}

// ---------------------------------------------------------------------------------------
// Paths and files
// ---------------------------------------------------------------------------------------

QString ConstructAppPathFileName(const QString &FileName)
{
    // Plain concatenation: MainProgPath has to supply any separator before FileName.
    return MainProgPath + FileName;
}

QString ConstructAppSubDirFileName(const QString &SubDir, const QString &FileName)
{
    QString path = SubDir.isEmpty() ? FileName : SubDir + u'/' + FileName;
    // Backslashes become slashes, repeated slashes collapse and leading ones go: SubDir "\Data\"
    // with "x.db" gives "Data/x.db".
    path.replace(u'\\', u'/');
    // One separator between the parts, none in front.
    QString clean;
    clean.reserve(path.size());
    for (QChar c : std::as_const(path)) {
        if (c == u'/' && (clean.isEmpty() || clean.endsWith(u'/')))
            continue;
        clean += c;
    }
    return ConstructAppPathFileName(clean);
}

namespace {
// Characters 0x80 to 0x9F of Windows-1252; the rest of the code page is Latin-1. The five
// places the code page leaves free keep their control character.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char EncodeChar(char16_t c)
{
    // ASCII and 0xA0 to 0xFF are the same codes in both sets, so they pass through as one byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // Any other unit is looked up in the table; position i gives byte 0x80 + i, and a character
    // not found becomes '?'.
    for (int i = 0; i < 32; ++i)
        if (Cp1252High[i] == c)
            return char(0x80 + i);
    return '?';
}
} // namespace

QByteArray EncodeWindows1252(QStringView Text)
{
    QByteArray out;
    out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        // A surrogate pair is a single character outside the code page, so both units together
        // yield one '?'.
        if (c.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) {
            out += '?';
            ++i;
            continue;
        }
        out += EncodeChar(c.unicode());
    }
    return out;
}

QString DecodeWindows1252(const QByteArray &Bytes)
{
    QString text;
    text.reserve(Bytes.size());
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Each byte maps to exactly one character, so decoding never fails, and a byte written by
        // EncodeWindows1252 reads back as the character it came from.
        text += QChar(b >= 0x80 && b <= 0x9F ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QString DecodeFileText(QByteArray Bytes)
{
    // The UTF-8 byte order mark is dropped so it does not start the text.
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(Bytes);
    // One invalid sequence anywhere makes the whole buffer read as Windows-1252, so a file is
    // never decoded as a mix of both.
    return utf8.hasError() ? DecodeWindows1252(Bytes) : text;
}

QString FileFailureReason(int Errno, const QString &SystemText)
{
    switch (Errno) {
#ifdef EDQUOT
    case EDQUOT:
#endif
    case ENOSPC:
        return QCoreApplication::translate("TarvoUtils", "the disk is full. Free some space and try again.");
    case EACCES:
    case EPERM:
    case EROFS:
        return QCoreApplication::translate(
            "TarvoUtils", "permission denied: this folder or file may not be written. Choose another one.");
    default:
        break;
    }
    const QString text = SystemText.trimmed();
    // A blank or "Unknown error" system text is replaced by strerror for a non-zero errno, else by
    // a translated "not known", so the caller always has a sentence to show.
    if (text.isEmpty() || text.compare(QLatin1StringView("Unknown error"), Qt::CaseInsensitive) == 0)
        return Errno != 0 ? QString::fromLocal8Bit(std::strerror(Errno))
                          : QCoreApplication::translate("TarvoUtils", "the reason is not known.");
    return text;
}

QString ReadStringFromFile(const QString &FileName)
{
    QFile file(FileName);
    // An unreadable file and an empty one both give "".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = DecodeFileText(file.readAll());
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // CR, LF and CRLF all become CRLF; a CR followed by LF consumes both, so "a\nb\r\n"
        // becomes "a\r\nb\r\n" before the trim below.
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += QStringLiteral("\r\n");
        } else if (c == u'\n') {
            out += QStringLiteral("\r\n");
        } else {
            out += c;
        }
    }
    // One final line end is dropped: "a\r\nb\r\n" returns "a\r\nb"; only one is removed when
    // several end the text.
    if (out.endsWith(QStringLiteral("\r\n")))
        out.chop(2);
    return out;
}

QString CreateTempFileName(const QString &NamePrefix)
{
    QString prefix;
    // At most three prefix characters are kept, and slashes are skipped so the name stays in the
    // temp folder: "ab/cd" gives "abc".
    for (QChar c : NamePrefix) {
        if (prefix.size() == 3)
            break;
        if (c != u'/' && c != u'\\')
            prefix += c;
    }
    QTemporaryFile file(QDir::tempPath() + u'/' + prefix + QStringLiteral("XXXXXX.tmp"));
    // The file stays on disk after the QTemporaryFile goes, so the name remains reserved; removing
    // it is left to the caller.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    return QFileInfo(file.fileName()).absoluteFilePath();
}

qint64 GetAFileSize(const QString &sFileToExamine)
{
    const QFileInfo info(QFileInfo(sFileToExamine).absoluteFilePath());
    // -1 marks a missing path or a folder, where FileSize returns 0 for the same cases.
    return info.isFile() ? info.size() : -1;
}

qint64 FileSize(const QString &FileName)
{
    const QFileInfo info(FileName);
    return info.isFile() ? info.size() : 0;
}

namespace {
// Copies through a temporary file next to the destination, so a failed copy leaves an
// existing destination as it was.
bool CopyOneFile(const QString &src, const QString &dst, QString *error)
{
    // error must not be null: every failure path writes through it.
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    // QSaveFile writes to a temporary and replaces dst only at commit, which keeps an existing
    // destination intact when anything fails.
    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    std::vector<char> buffer(256 * 1024);
    for (;;) {
        const qint64 n = in.read(buffer.data(), qint64(buffer.size()));
        if (n < 0) {
            *error = in.errorString();
            // cancelWriting discards the temporary, so a partial copy never reaches dst.
            out.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer.data(), n) != n) {
            *error = out.errorString();
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    // Permissions are copied after commit, onto the file now under the destination name; their
    // result is not checked.
    QFile::setPermissions(dst, in.permissions());
    return true;
}
} // namespace

bool ShellFileCopy(QWidget *ParentForm, const QStringList &SrcList, const QStringList &DstList,
                   bool NoConfirm, const QString &Source)
{
    // The lists pair by position, so they must be non-empty and of equal length; otherwise nothing
    // is copied.
    if (SrcList.isEmpty() || DstList.isEmpty() || SrcList.size() != DstList.size())
        return false;
    std::unique_ptr<QProgressDialog> progress;
    // A progress dialog appears only for more than one file; it is window-modal to ParentForm and
    // closes itself at the last value.
    if (SrcList.size() > 1) {
        progress = std::make_unique<QProgressDialog>(ParentForm);
        progress->setWindowTitle(Source);
        progress->setCancelButtonText(QCoreApplication::translate("TarvoUtils", "&Cancel"));
        progress->setRange(0, int(SrcList.size()));
        progress->setWindowModality(Qt::WindowModal);
        progress->setAutoClose(true);
    }
    for (qsizetype i = 0; i < SrcList.size(); ++i) {
        const QString &src = SrcList.at(i);
        const QFileInfo srcInfo(src);
        QString dst = DstList.at(i);
        // A destination naming an existing folder receives the file under its source name.
        if (QFileInfo(dst).isDir())
            dst = QDir(dst).filePath(srcInfo.fileName());
        if (progress) {
            progress->setLabelText(srcInfo.fileName());
            progress->setValue(int(i));
            // Cancelling returns false at this file; files already copied stay copied.
            if (progress->wasCanceled())
                return false;
        }
        // A source that is not a regular file stops the whole copy, remaining pairs included.
        if (!srcInfo.isFile()) { // files only
            TarvoLogWriteLn(QStringLiteral("File copy failed: ") + src + QStringLiteral(" is not a file."));
            return false;
        }
        const QFileInfo dstInfo(dst);
        // The same canonical path means copying onto itself, skipped as done; exists() is tested
        // first because a missing file has an empty canonical path.
        if (dstInfo.exists() && dstInfo.canonicalFilePath() == srcInfo.canonicalFilePath())
            continue; // already there
        // Declining the replacement skips only this pair; the loop goes on and can still return
        // true.
        if (dstInfo.exists() && !NoConfirm &&
            YesNoMessage(ParentForm,
                         QCoreApplication::translate(
                             "TarvoUtils", "The file %1 already exists.\nDo you want to replace it?")
                             .arg(QDir::toNativeSeparators(dst))) != mrYes)
            continue;
        QString error;
        bool copied = false;
        // Each pair is tried ShellFileCopyAttempts times with 100 ms between tries and no pause
        // after the last.
        for (int attempt = 1; attempt <= ShellFileCopyAttempts && !copied; ++attempt) {
            copied = CopyOneFile(src, dst, &error);
            if (!copied && attempt < ShellFileCopyAttempts)
                QThread::msleep(100);
        }
        // The first pair still failing after every attempt is logged and ends the copy; later
        // pairs are not tried.
        if (!copied) {
            TarvoLogWriteLn(QStringLiteral("File copy failed: ") + src + QStringLiteral(" to ") + dst +
                            QStringLiteral(" (") + error + QStringLiteral(")"));
            return false;
        }
    }
    if (progress)
        progress->setValue(int(SrcList.size()));
    return true;
}

void DeleteFilesWithWildCard(const QString &FolderName, const QString &FileMask)
{
    QDir dir(FolderName);
    // Without QDir::CaseSensitive the mask ignores letter case.
    const QFileInfoList files =
        dir.entryInfoList(QStringList{FileMask}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &info : files) {
        const QString path = info.absoluteFilePath();
        // Owner write permission is added first so a read-only file can still be removed.
        QFile::setPermissions(path, info.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        // A failure is shown and the loop goes on with the next file.
        if (!QFile::remove(path))
            ErrorMessage(nullptr, QCoreApplication::translate("TarvoUtils", "%1: Could NOT be Deleted...")
                                      .arg(QDir::toNativeSeparators(path)));
    }
}

// ---------------------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------------------

QString Characters(QChar C, int Len)
{
    // Zero or negative lengths give "": Characters('x', -3) is empty.
    return Len > 0 ? QString(Len, C) : QString();
}

QString Spaces(int Len)
{
    return Characters(u' ', Len);
}

namespace {
QString PrependChar(const QString &S, int Len, QChar C)
{
    // Strings already at or above Len are returned whole, never cut: PrependZeroes("1234", 3)
    // stays "1234".
    if (S.size() >= Len)
        return S;
    QString out;
    out.reserve(Len);
    out.fill(C, Len - S.size());
    out += S;
    return out;
}
} // namespace

QString PrependZeroes(const QString &S, int Len)
{
    return PrependChar(S, Len, u'0');
}

QString PrependSpaces(const QString &S, int Len)
{
    return PrependChar(S, Len, u' ');
}

QString IntToStrWithLeadingZeroes(int Len, qint64 I)
{
    const QString text = QString::number(I);
    // Len 3 with 5 gives "005".
    if (text.size() <= Len)
        return PrependZeroes(text, Len);
    // A value too long for a two-place field keeps its third and fourth characters: Len 2 with
    // 2024 gives "24".
    if (Len == 2)
        return text.mid(2, 2);
    // Any other overflow throws std::invalid_argument to the caller.
    throw std::invalid_argument("Too many characters in number");
}

QString LimitLength(const QString &S, int MaxLength)
{
    if (MaxLength <= 0)
        return {};
    return S.size() <= MaxLength ? S : S.left(MaxLength);
}

QString StripLeadingZeroes(const QString &S)
{
    qsizetype i = 0;
    while (i < S.size() && S.at(i) == u'0')
        ++i;
    // An all-zero string becomes "": "000" gives "".
    return i == 0 ? S : S.mid(i);
}

QString StripNonNumerics(const QString &S)
{
    qsizetype i = 0;
    while (i < S.size() && IsNum(S.at(i)))
        ++i;
    // Digits-only or empty text is returned as it is; otherwise the digit prefix is copied once
    // and later digits are appended: "12-34a" gives "1234".
    if (i == S.size())
        return S;
    QString out;
    out.reserve(S.size());
    out.append(QStringView(S).left(i));
    for (; i < S.size(); ++i)
        if (IsNum(S.at(i)))
            out += S.at(i);
    return out;
}

bool IsNumerical(const QString &S)
{
    if (S.isEmpty())
        return false;
    for (QChar c : S)
        if (!IsNum(c))
            return false;
    return true;
}

QString AppendWithString(const QString &S, const QString &T, const QString &Between)
{
    // The separator goes in only when both parts are non-empty, so joining onto an empty start
    // never begins with it.
    if (S.isEmpty())
        return T;
    if (T.isEmpty())
        return S;
    return S + Between + T;
}

QString AppendWithCRLF(const QString &S, const QString &T)
{
    return AppendWithString(S, T, QStringLiteral("\r\n"));
}

QString AppendWithSpace(const QString &S, const QString &T)
{
    return AppendWithString(S, T, QStringLiteral(" "));
}

QString SetPrefix(const QString &APrefix, const QString &S)
{
    return S.isEmpty() ? QString() : APrefix + S;
}

QString PutQuote(const QString &S)
{
    // Each single quote is doubled, the way an SQL string literal writes it; SqlTextWithValues
    // uses this for quoted values.
    if (!S.contains(u'\''))
        return S;
    QString out = S;
    return out.replace(u'\'', QStringLiteral("''"));
}

QString PutAnd(const QString &S)
{
    // Doubling & keeps Qt from reading it as a mnemonic marker in label or menu text: "R&D"
    // becomes "R&&D".
    if (!S.contains(u'&'))
        return S;
    QString out = S;
    return out.replace(u'&', QStringLiteral("&&"));
}

QString OnlyOneCharacter(QChar AChar, const QString &AName)
{
    const qsizetype first = AName.indexOf(AChar);
    // Text with no AChar, or only one, is returned unchanged; otherwise the first stays and later
    // ones go: "a.b.c" with '.' gives "a.bc".
    if (first < 0 || AName.indexOf(AChar, first + 1) < 0)
        return AName;
    QString out;
    out.reserve(AName.size());
    out.append(QStringView(AName).left(first + 1));
    for (qsizetype i = first + 1; i < AName.size(); ++i)
        if (AName.at(i) != AChar)
            out += AName.at(i);
    return out;
}

bool ReadFlag(const QVariant &V)
{
    // Only "Y" in either case, blanks ignored, is true; "Yes", "N" and null are false.
    return V.toString().trimmed().compare(u"Y", Qt::CaseInsensitive) == 0;
}

qint64 WholeNumber(const QVariant &V)
{
    // Null reads 0; other values are rounded half away from zero by llround: 2.5 gives 3, -2.5
    // gives -3.
    return V.isNull() ? 0 : static_cast<qint64>(std::llround(V.toDouble()));
}

QString NumberOrEmpty(qint64 N)
{
    // Zero shows as blank, the counterpart of WholeNumber reading null as 0.
    return N == 0 ? QString() : QString::number(N);
}

int IntValue(const QVariant &V, int WhenNull)
{
    // Only a null takes WhenNull; text that is not a number reads 0 through toInt.
    return V.isNull() ? WhenNull : V.toInt();
}

QDate CurrentDate()
{
    // Each thread keeps its own cached date, so no locking is needed.
    thread_local QDate today;
    thread_local std::chrono::steady_clock::time_point read;
    const auto now = std::chrono::steady_clock::now();
    // The date is re-read at most once a second, timed on the steady clock so system clock changes
    // do not affect the age; just after midnight the previous date can come back for up to a
    // second.
    if (!today.isValid() || now - read >= std::chrono::seconds(1)) {
        today = QDate::currentDate();
        read = now;
    }
    return today;
}

QString WriteBoolean(bool B)
{
    return B ? QStringLiteral("Y") : QStringLiteral("N");
}

namespace {
bool IsTrueText(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    // Only "TRUE" in capitals or "1", after trimming, is true; any other text, lower-case "true"
    // included, is false.
    return t == u"TRUE" || t == u"1";
}
} // namespace

bool ReadBoolean(QTextStream &F)
{
    // Up to the line end, which stays in the stream.
    QString text;
    for (;;) {
        // Characters are read one at a time with the position noted first, so a line end can be
        // given back with seek and stays for the next read.
        const qint64 before = F.pos();
        const QString c = F.read(1);
        if (c.isEmpty())
            break;
        if (c.at(0) == u'\r' || c.at(0) == u'\n') {
            F.seek(before);
            break;
        }
        text += c;
    }
    return IsTrueText(text);
}

bool ReadBooleanLn(QTextStream &F)
{
    // readLine consumes the line end, unlike ReadBoolean.
    return IsTrueText(F.readLine());
}

namespace {
// The text StrCompare compares: digits-only strings padded to six, lower-cased when asked.
QString CompareKey(const QString &S, bool IgnoreCase)
{
    // Digit strings shorter than six are right-aligned with blanks, so "9" compares as "     9"
    // against "    10".
    QString key = (S.size() < 6 && IsNumerical(S)) ? PrependSpaces(S, 6) : S;
    return IgnoreCase ? key.toLower() : key;
}
} // namespace

int StrCompare(const QString &S1, const QString &S2, bool IgnoreCase)
{
    // Negative, zero or positive as S1 comes before, equals or follows S2 in the locale's order.
    return QString::localeAwareCompare(CompareKey(S1, IgnoreCase), CompareKey(S2, IgnoreCase));
}

namespace {
struct SortEntry {
    QString key;
    QString value;
};

// Quicksort with the last entry of each range as pivot; entries equal to the pivot are
// gathered in the middle (so runs of equal entries cost no extra passes), and the smaller
// side is sorted first by recursion, the larger one by the loop (bounded stack depth).
void QuickSort(std::vector<SortEntry> &a, qsizetype lo, qsizetype hi)
{
    while (lo < hi) {
        const QString pivot = a[hi].key;
        // Invariant while partitioning: a[lo..lt) is below the pivot, a[lt..i) equal to it and
        // a(gt..hi] above; the pass ends when i passes gt.
        qsizetype lt = lo, i = lo, gt = hi;
        while (i <= gt) {
            const int c = QString::localeAwareCompare(a[i].key, pivot);
            if (c < 0)
                std::swap(a[lt++], a[i++]);
            else if (c > 0)
                std::swap(a[i], a[gt--]);
            else
                ++i;
        }
        // Recursing only into the smaller side keeps the depth within log2 of the range length.
        if (lt - lo < hi - gt) {
            QuickSort(a, lo, lt - 1);
            lo = gt + 1;
        } else {
            QuickSort(a, gt + 1, hi);
            hi = lt - 1;
        }
    }
}
} // namespace

void SortStringArray(QStringList &A, int L, int R, bool IgnoreCase)
{
    // The range is clamped to the list, and fewer than two entries are left as they are.
    L = qMax(L, 0);
    R = qMin<int>(R, int(A.size()) - 1);
    if (L >= R)
        return;
    std::vector<SortEntry> entries;
    entries.reserve(R - L + 1);
    for (int i = L; i <= R; ++i)
        entries.push_back({CompareKey(A.at(i), IgnoreCase), A.at(i)});
    QuickSort(entries, 0, qsizetype(entries.size()) - 1);
    for (int i = L; i <= R; ++i)
        A[i] = std::move(entries[i - L].value);
}

void RemoveDupsFromString(QStringList &List)
{
    // Sorting first (case-sensitively) lets removeDuplicates drop exact repeats and return the
    // list sorted.
    List.sort();
    List.removeDuplicates();
}

void AddMultiLineStringToStringList(const QString &S, QStringList &List)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < S.size(); ++i) {
        // Only CR starts a break; CRLF counts as one, and a lone LF stays in the text.
        if (S.at(i) != u'\r')
            continue;
        List.append(S.mid(start, i - start));
        if (i + 1 < S.size() && S.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // The rest after the last break is always appended: "" adds one empty entry, "a\r\nb\r" adds
    // "a", "b" and "".
    List.append(S.mid(start));
}

QStringList CreateStringArray(const QStringList &List)
{
    return List;
}

// ---------------------------------------------------------------------------------------
// Insert statements built column by column
// ---------------------------------------------------------------------------------------

namespace {
QHash<QString, QStringList> &TableColumns()
{
    // Shared by every call, keyed by connection and table, and emptied only by ForgetTableColumns.
    static QHash<QString, QStringList> columns;
    return columns;
}

// The name of the column at FldPlace (0-based) of the table, "" when there is none. The
// column lists are read once per connection and table.
QString ColumnName(int FldPlace, const QString &table)
{
    if (FldPlace < 0 || !DatabaseReady())
        return {};
    const QSqlDatabase db = DmdTarvoData->database();
    // The connection name is part of the key so two connections never share a column list.
    const QString key = db.connectionName() + u'\x1f' + table.trimmed().toUpper();
    auto it = TableColumns().constFind(key);
    if (it == TableColumns().constEnd()) {
        const QSqlRecord record = db.record(table.trimmed().toUpper());
        // An unknown table is not cached, so it is looked up again on the next call.
        if (record.isEmpty())
            return {};
        QStringList names;
        names.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i).trimmed().toUpper();
        it = TableColumns().insert(key, names);
    }
    // A place past the last column gives "", and AddColumn then drops the value.
    return FldPlace < it->size() ? it->at(FldPlace) : QString();
}

bool StatementHasNoColumnYet()
{
    // No column yet means the first part is empty or its last non-blank character is '('.
    qsizetype i = QuryPrt1.size() - 1;
    while (i >= 0 && QuryPrt1.at(i).isSpace())
        --i;
    return i < 0 || QuryPrt1.at(i) == u'(';
}

void AddColumn(int FldPlace, const QVariant &value, const QString &table)
{
    const QString column = ColumnName(FldPlace, table);
    if (column.isEmpty())
        return;
    // The first column also empties QuryValues, so only this statement's values get bound.
    if (StatementHasNoColumnYet()) {
        QuryValues.clear();
    } else {
        QuryPrt1 += QStringLiteral(", ");
        QuryPrt2 += QStringLiteral(", ");
    }
    QuryPrt1 += column;
    // The placeholder is the column name after ':', the same key BindQuryValues binds: column
    // FNAME adds ":FNAME" to the second part.
    QuryPrt2 += u':' + column;
    // A column added twice keeps only its later value in QuryValues.
    QuryValues.insert(column, value);
}
} // namespace

void BeginBuildSQL(const QString &Prt1, const QString &Prt2)
{
    // The first part has to end in '(' for the first column to go in without a leading comma.
    QuryPrt1 = Prt1;
    QuryPrt2 = Prt2;
    QuryValues.clear();
}

void BuildSQL(int FldPlace, const QString &FldValue, const QString &SelTable)
{
    // Blank text adds no column at all; a kept value is stored trimmed.
    const QString value = FldValue.trimmed();
    if (!value.isEmpty())
        AddColumn(FldPlace, value, SelTable);
}

void BuildSQL(int FldPlace, const QDate &FldValue, const QString &SelTable)
{
    // An invalid date adds no column.
    if (FldValue.isValid())
        AddColumn(FldPlace, FldValue, SelTable);
}

void BindQuryValues(QSqlQuery &Query)
{
    // Binding is by name, so the query must be prepared from text holding each ":NAME" AddColumn
    // wrote.
    for (auto it = QuryValues.cbegin(); it != QuryValues.cend(); ++it)
        Query.bindValue(u':' + it.key(), it.value());
}

QString SqlTextWithValues(const QString &Sql, const QVariantMap &Values)
{
    QString out;
    out.reserve(Sql.size() + 16 * Values.size());
    qsizetype i = 0;
    while (i < Sql.size()) {
        const QChar c = Sql.at(i);
        if (c != u':') {
            out += c;
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // A placeholder name is the run of letters, digits and '_' after ':'; a bare ':' or a name
        // not in Values is copied unchanged.
        while (end < Sql.size() && (Sql.at(end).isLetterOrNumber() || Sql.at(end) == u'_'))
            ++end;
        const QString name = Sql.mid(i + 1, end - i - 1);
        const auto it = Values.constFind(name);
        if (name.isEmpty() || it == Values.constEnd()) {
            out += Sql.mid(i, end - i);
        } else if (it->isNull()) {
            // A null value is written unquoted as NULL.
            out += QStringLiteral("NULL");
        } else if (it->typeId() == QMetaType::QDate) {
            // Dates print as yyyy-MM-dd and date-times as yyyy-MM-dd HH:mm:ss, both quoted.
            out += u'\'' + it->toDate().toString(Qt::ISODate) + u'\'';
        } else if (it->typeId() == QMetaType::QDateTime) {
            out += u'\'' + it->toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u'\'';
        } else {
            // Any other value is quoted with its quotes doubled: "it's" becomes 'it''s'.
            out += u'\'' + PutQuote(it->toString()) + u'\'';
        }
        i = end;
    }
    return out;
}

void ForgetTableColumns()
{
    // Emptying the cache makes ColumnName read each table's columns again on its next use.
    TableColumns().clear();
}

// ---------------------------------------------------------------------------------------
// Dates
// ---------------------------------------------------------------------------------------

QDate YYYYMMDDToDate(const QString &DateString)
{
    const QStringView s = QStringView(DateString).trimmed();
    // Exactly eight characters after trimming: four of year, two of month, two of day; anything
    // else, a non-digit or a zero part gives a null date.
    if (s.size() != 8)
        return {};
    const int year = SmallNumber(s.mid(0, 4));
    const int month = SmallNumber(s.mid(4, 2));
    const int day = SmallNumber(s.mid(6, 2));
    if (year < 0 || month < 0 || day < 0)
        return {};
    return MakeDate(year, month, day);
}

QDate MonthDashDayDashYearToDate(const QString &DateString)
{
    const QStringView s = QStringView(DateString).trimmed();
    // Parts are the text before the first dash, between the dashes and after the second; a third
    // dash makes the year fail, and a year part 24 widens to 2024.
    const qsizetype first = s.indexOf(u'-');
    if (first < 0)
        return {};
    const qsizetype second = s.indexOf(u'-', first + 1);
    if (second < 0)
        return {};
    const int month = SmallNumber(s.left(first));
    const int day = SmallNumber(s.mid(first + 1, second - first - 1));
    const int year = SmallNumber(s.mid(second + 1));
    if (month < 0 || day < 0 || year < 0)
        return {};
    return MakeDate(ExpandYear(year), month, day);
}

QDate ParseDate(const QString &Format, const QString &DateString)
{
    const QString format = Format.toUpper();
    int year = 0, month = 0, day = 0;
    qsizetype pos = 0; // in DateString
    qsizetype i = 0;   // in format
    while (i < format.size()) {
        const QChar letter = format.at(i);
        // Other format characters are passed over in the format only; the matching separator in
        // DateString is consumed by the field before it.
        if (letter != u'D' && letter != u'M' && letter != u'Y') {
            ++i; // skipped in the format only
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == letter)
            ++run;
        // The character after a run is its terminator: a field ends after run characters or at
        // that character, so "MM/DD/YYYY" reads "3/7/2024" as month 3, day 7, year 2024.
        const bool hasTerminator = i + run < format.size();
        const QChar terminator = hasTerminator ? format.at(i + run) : QChar();
        const qsizetype start = pos;
        while (pos < DateString.size() && pos - start < run &&
               !(hasTerminator && DateString.at(pos) == terminator))
            ++pos;
        // An empty field or a non-digit makes the whole date null.
        const int value = SmallNumber(QStringView(DateString).mid(start, pos - start));
        if (value < 0)
            return {};
        if (hasTerminator && pos < DateString.size() && DateString.at(pos) == terminator)
            ++pos;
        // A letter appearing twice keeps its later value; a letter missing from the format leaves
        // 0, which MakeDate rejects.
        if (letter == u'D')
            day = value;
        else if (letter == u'M')
            month = value;
        else
            year = ExpandYear(value);
        i += run;
    }
    return MakeDate(year, month, day);
}

QString DateString(const QDate &Date)
{
    // Invalid dates and dates on or before TarvoDayZeroJulianDay print as "".
    if (!Date.isValid() || Date.toJulianDay() <= TarvoDayZeroJulianDay)
        return {};
    const int y = Date.year(), m = Date.month(), d = Date.day();
    // Each digit is computed on its own so short years keep leading zeros: year 987 prints "0987";
    // the result is the YYYYMMDD form YYYYMMDDToDate reads.
    const char16_t text[8] = {char16_t(u'0' + y / 1000 % 10), char16_t(u'0' + y / 100 % 10),
                              char16_t(u'0' + y / 10 % 10),   char16_t(u'0' + y % 10),
                              char16_t(u'0' + m / 10),        char16_t(u'0' + m % 10),
                              char16_t(u'0' + d / 10),        char16_t(u'0' + d % 10)};
    return QString(reinterpret_cast<const QChar *>(text), 8);
}

// ---------------------------------------------------------------------------------------
// Lists, combo boxes and windows
// ---------------------------------------------------------------------------------------
// Filling a list from code sends no change signals: handlers react to the user's choices.

void InitComboBox(QComboBox *Combo, const QStringList &Items, int Index)
{
    if (!Combo)
        return;
    const QSignalBlocker blocker(Combo);
    Combo->clear();
    // The combo named cbxETType gets every item but the last.
    if (Combo->objectName() == u"cbxETType")
        Combo->addItems(Items.mid(0, Items.size() - 1));
    else
        Combo->addItems(Items);
    // An Index past the end selects nothing; a negative Index reaches setCurrentIndex as it is.
    Combo->setCurrentIndex(Index < Combo->count() ? Index : -1);
}

void InitListBox(QListWidget *List, const QStringList &Items, int Index)
{
    if (!List)
        return;
    const QSignalBlocker blocker(List);
    List->clear();
    List->addItems(Items);
    List->setCurrentRow(Index < List->count() ? Index : -1);
}

int SetComboKey(QComboBox *Combo, const QString &Key)
{
    if (!Combo)
        return -1;
    // An empty key clears the selection and any edit text with signals blocked, and returns -1.
    if (Key.isEmpty()) {
        const QSignalBlocker blocker(Combo);
        Combo->setCurrentIndex(-1);
        if (Combo->isEditable())
            Combo->clearEditText();
        return -1;
    }
    // An item matches when its trimmed text equals Key exactly (Key is not trimmed); the index is
    // returned, not selected.
    for (int i = 0; i < Combo->count(); ++i)
        if (QStringView(Combo->itemText(i)).trimmed() == Key)
            return i;
    return -1;
}

void MoveSelected(QListWidget *List, QListWidget *Target)
{
    if (!List || !Target)
        return;
    // Walking backwards keeps indices still to visit valid after takeItem; moved items reach
    // Target in reverse order, and Target owns them.
    for (int i = List->count() - 1; i >= 0; --i)
        if (List->item(i)->isSelected()) {
            QListWidgetItem *item = List->takeItem(i);
            item->setSelected(false);
            Target->addItem(item);
        }
}

void SetItem(QListWidget *List, int Index)
{
    if (!List)
        return;
    // Focus moves to the list even when it is empty.
    List->setFocus();
    const int maxIndex = List->count() - 1;
    if (maxIndex < 0)
        return;
    // -1 means the first row and an index past the end the last; any other negative value selects
    // nothing.
    if (Index == -1)
        Index = 0;
    else if (Index > maxIndex)
        Index = maxIndex;
    if (Index < 0)
        return;
    List->setCurrentRow(Index);
    List->item(Index)->setSelected(true);
}

void LoadAccountsBox(const QString &ADescrip, QComboBox *AComboBox)
{
    const QString failure = QStringLiteral("Errors trying to Open HERD ACCOUNT TABLE for Loading Accounts.");
    // Errors are shown over the combo's window, or with no parent when no combo is given.
    QWidget *owner = AComboBox ? AComboBox->window() : nullptr;
    std::unique_ptr<QSignalBlocker> blocker;
    // The blocker lives to the end of the function, so filling and selecting send no change
    // signals; without a combo only AccCodes is filled.
    if (AComboBox) {
        blocker = std::make_unique<QSignalBlocker>(AComboBox);
        AComboBox->clear();
    }
    // AccCodes is emptied before any error return, so a failed load leaves it empty.
    AccCodes.clear();
    if (!DatabaseReady()) {
        ReportDbError(owner, failure, NotConnectedError());
        return;
    }
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("Select FACCCODE, FACCNAME, FACCNMBR From HERD_ACCOUNT Order By FACCNMBR"))) {
        ReportDbError(owner, failure, q.lastError());
        return;
    }
    const QString wanted = ADescrip.trimmed();
    int selected = -1;
    while (q.next()) {
        const QString code = q.value(0).toString().trimmed();
        const QString number = q.value(2).toString().trimmed();
        AccCodes.append({code, number});
        if (!AComboBox)
            continue;
        // The text shows "code - name"; the account number is the item data and what ADescrip is
        // matched against.
        AComboBox->addItem(code + QStringLiteral(" - ") + q.value(1).toString().trimmed(), number);
        if (selected < 0 && !wanted.isEmpty() && number == wanted)
            selected = AComboBox->count() - 1;
    }
    if (AComboBox)
        AComboBox->setCurrentIndex(selected >= 0 ? selected : (AComboBox->count() > 0 ? 0 : -1));
}

void LoadTagTypesBox(const QString &ADescrip, QComboBox *AComboBox)
{
    if (!AComboBox)
        return;
    const QString failure = QStringLiteral("Errors trying to Open TAG TYPES TABLE for Loading Tag Types.");
    const QSignalBlocker blocker(AComboBox);
    AComboBox->clear();
    if (!DatabaseReady()) {
        ReportDbError(AComboBox->window(), failure, NotConnectedError());
        return;
    }
    QSqlQuery q = DmdTarvoData->newQuery();
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("Select FTYPNMBR, FDESCRIP From TAG_TYPES Order By Upper(FDESCRIP), FTYPNMBR"))) {
        ReportDbError(AComboBox->window(), failure, q.lastError());
        return;
    }
    const QString wanted = ADescrip.trimmed();
    int selected = -1;
    while (q.next()) {
        const QString number = q.value(0).toString().trimmed();
        AComboBox->addItem(q.value(1).toString().trimmed(), number);
        if (selected < 0 && !wanted.isEmpty() && number == wanted)
            selected = AComboBox->count() - 1;
    }
    // Unlike LoadAccountsBox, no match leaves nothing selected.
    AComboBox->setCurrentIndex(selected);
}

void SetStatusBarColor(QStatusBar *Bar)
{
    if (!Bar)
        return;
    QPalette palette = Bar->palette();
    palette.setColor(QPalette::Window, QColor(142, 217, 253));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    palette.setColor(QPalette::Text, QColor(0, 0, 128));
    Bar->setPalette(palette);
    // Without autoFillBackground the bar does not paint its Window colour.
    Bar->setAutoFillBackground(true);
}

void SizeForTaskBar(QWidget *Window)
{
    if (!Window)
        return;
    QScreen *screen = Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        Window->showMaximized();
        return;
    }
    // Maximized, minimized and full-screen states are cleared so the window is in its normal state
    // when its geometry is set.
    Window->setWindowState(Window->windowState() &
                           ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The frame (title bar and borders) also has to fit above the taskbar.
    const QRect frame = Window->frameGeometry();
    const QRect inner = Window->geometry();
    // The margins are how far the frame reaches past the client area on each side; taking them off
    // the screen's available area leaves room for the whole frame.
    const QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(),
                              frame.right() - inner.right(), frame.bottom() - inner.bottom());
    Window->setGeometry(screen->availableGeometry().marginsRemoved(decoration));
}

void SetVistaFonts(QWidget *Window)
{
    if (!Window)
        return;
    QFont font = Window->font();
    const qreal size = font.pointSizeF();
    font.setFamily(QStringLiteral("Segoe UI"));
    // Sizes above 9 points grow by one; a pixel-sized font reports -1 here and keeps its size.
    if (size > 9)
        font.setPointSizeF(size + 1);
    Window->setFont(font);
}

// ---------------------------------------------------------------------------------------
// String tokenizer
// ---------------------------------------------------------------------------------------

TStringTokenizer::TStringTokenizer(const QString &Source, bool ReturnEmptyTokens, const QString &Separators)
    : m_source(Source), m_separators(Separators), m_returnEmpty(ReturnEmptyTokens)
{
}

bool TStringTokenizer::HasMoreTokens()
{
    // A token built ahead by HasMoreTokens waits in m_token until GetToken takes it, so calling
    // HasMoreTokens repeatedly skips nothing.
    if (m_pending)
        return true;
    if (m_pos >= m_source.size())
        return false;
    m_token = BuildToken();
    // Without empty tokens, an empty token found at the end means none is left: "a," yields only
    // "a".
    m_pending = !m_token.isEmpty() || m_returnEmpty;
    return m_pending;
}

QString TStringTokenizer::GetToken()
{
    if (m_pending) {
        m_pending = false;
        // exchange hands the held token out and leaves m_token empty.
        return std::exchange(m_token, QString());
    }
    if (m_pos >= m_source.size())
        return {};
    // Without a held token, GetToken builds one directly; at the end it returns "".
    return BuildToken();
}

QString TStringTokenizer::BuildToken()
{
    for (;;) {
        const qsizetype start = m_pos;
        while (m_pos < m_source.size() && !m_separators.contains(m_source.at(m_pos)))
            ++m_pos;
        QString token = m_source.mid(start, m_pos - start);
        // The separator is consumed with its token, so a trailing one yields no empty token after
        // it: "a,,b," with empty tokens gives "a", "" and "b".
        if (m_pos < m_source.size())
            ++m_pos; // the separator
        // Without empty tokens a run of separators counts as one.
        if (!token.isEmpty() || m_returnEmpty || m_pos >= m_source.size())
            return token;
    }
}
