/*
 * Builds a calf's automatic name, its extension, the profile screen's sample name and a length
 * estimate, and draws random first names from lists read from the program's CorvantaFiles folder.
 * BuildCalfName and BuildCalfNamePart work only on the values and state they are given.
 * GetCalfAutoName and GetCalfAutoNamePart copy the process-wide working values, stored random
 * names and missing-part flags into that state, call the builders, then write the state back. A
 * random part is drawn once per part number and kept in VRanNam1..VRanNam3, so rebuilding the name
 * reuses it. Name lists are read once per full path and cached until ForgetRandomNameLists.
 */
#include "CalfNaming.h"

#include "AccountState.h"
#include "ApplicationState.h"
#include "core/TarvoLog.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <iterator>

namespace {

// Naming options (index into ExtraNamingOptions).
enum : int {
    // The values are the naming option numbers. PartRandomGender is never built as such;
    // BuildCalfNamePart turns it into the male or female option by the calf's sex.
    PartBlank = 0,
    PartCalfId = 1,
    PartCalfBarn = 2,
    PartSireShort = 3,
    PartDamBarn = 4,
    PartRandomMale = 5,
    PartRandomFemale = 6,
    PartRandomGender = 7
};

// Gives an empty string when no source function is set.
QString Ask(const std::function<QString()> &Source)
{
    return Source ? Source() : QString();
}

// The stored random name of the part, drawn first when there is none yet.
QString RandomPart(int PartNo, const std::function<QString()> &Draw, TCalfNameState &State)
{
    // Part numbers outside 1..3 have no stored slot, so a fresh name is drawn on every call and
    // none is kept.
    if (PartNo < 1 || PartNo > 3)
        return Ask(Draw).trimmed();
    QString &stored = State.RanNams[size_t(PartNo - 1)];
    // A name is drawn only while the slot is empty. A stored name is reused, and an empty draw (an
    // empty list) leaves the slot empty, so the next build draws again.
    if (stored.isEmpty())
        stored = Ask(Draw).trimmed();
    return stored;
}

// The kept name lists, by full file name (a different program folder reads its own lists).
QHash<QString, QStringList> &KeptLists()
{
    // One list per full file name, including lists that came out empty.
    static QHash<QString, QStringList> lists;
    return lists;
}

const QStringList &KeptList(const QString &FileName)
{
    const QString path = ConstructAppSubDirFileName(QStringLiteral("CorvantaFiles"), FileName);
    auto &lists = KeptLists();
    auto it = lists.constFind(path);
    if (it == lists.constEnd()) {
        it = lists.insert(path, ReadRandomNames(FileName));
        // Told once per program folder (the list is kept, empty): a random part stays empty
        // and the name rule marks the name incomplete.
        if (it->isEmpty())
            ErrorMessage(nullptr,
                         QCoreApplication::translate(
                             "CalfNaming", "The name list \"%1\" is missing or empty.\n"
                                           "Random name parts stay empty until the list is restored.")
                             .arg(QDir::toNativeSeparators(path)));
    }
    return *it;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The name
// ---------------------------------------------------------------------------------------

QString BuildCalfNamePart(int Option, int PartNo, const TCalfNameValues &Values, TCalfNameState &State)
{
    // After trimming, "M" in any case picks the male list; any other sex, empty included, picks
    // the female list.
    if (Option == PartRandomGender)
        Option = Values.CalfSex.trimmed().compare(u"M", Qt::CaseInsensitive) == 0 ? PartRandomMale
                                                                                  : PartRandomFemale;
    QString part;
    switch (Option) {
    case PartCalfId:
        part = StripLeadingZeroes(Values.MngmtId.trimmed()).trimmed();
        // Each case sets only its own missing flag and leaves the other flags as they were.
        State.MissMgID = part.isEmpty();
        break;
    case PartCalfBarn:
        part = Values.BarName.trimmed();
        State.MissBarn = part.isEmpty();
        break;
    case PartSireShort:
        part = Ask(Values.SireName).trimmed();
        State.MissSire = part.isEmpty();
        break;
    case PartDamBarn:
        part = Values.DamBarn.trimmed();
        State.MissDmBr = part.isEmpty();
        break;
    case PartRandomMale:
        part = RandomPart(PartNo, Values.MaleName, State);
        State.MissMale = part.isEmpty();
        break;
    case PartRandomFemale:
        part = RandomPart(PartNo, Values.FemaleName, State);
        State.MissFeml = part.isEmpty();
        break;
    // A blank or unknown option gives an empty part and changes no flag.
    default: // (Blank), or no option chosen
        break;
    }
    return part;
}

QString BuildCalfName(int NameOptn, const QString &NamePref, const std::array<int, 3> &Options,
                      const QString &CalfNam, const TCalfNameValues &Values, TCalfNameState &State)
{
    // With option 0 the name is the prefix itself. A name that already starts with the prefix is
    // kept: with prefix "ACME", "ACME STAR" stays, while "STAR" becomes "ACME". An empty prefix
    // gives an empty name.
    if (NameOptn == 0) {
        if (NamePref.isEmpty())
            return {};
        return CalfNam.startsWith(NamePref) ? CalfNam : NamePref;
    }
    // Any option other than 0 and 1 keeps the name as typed.
    if (NameOptn != 1)
        return CalfNam;
    QString name = NamePref;
    for (int i = 0; i < 3; ++i) // all three first, in order: each may draw a random name
        name = AppendWithSpace(name, BuildCalfNamePart(Options[size_t(i)], i + 1, Values, State));
    return name;
}

namespace {

TCalfNameValues CurrentNameValues()
{
    TCalfNameValues values;
    values.MngmtId = TMngmtId;
    values.BarName = TBarName;
    values.DamBarn = TDamBarn;
    values.CalfSex = TCalfSex;
    // The sire's short name is looked up only when a Sire Short part is built, and it is empty
    // when no lookup function is set.
    values.SireName = [] { return SireNameForCalfName ? SireNameForCalfName(TSireReg) : QString(); };
    values.MaleName = &GetRandomMaleName;
    values.FemaleName = &GetRandomFemaleName;
    return values;
}

TCalfNameState CurrentNameState()
{
    TCalfNameState state;
    // CurrentNameState and KeepNameState must bracket every build. Without the write-back, newly
    // drawn random names and the missing-part flags would be lost.
    state.RanNams = {VRanNam1, VRanNam2, VRanNam3};
    state.MissMgID = MissMgID;
    state.MissBarn = MissBarn;
    state.MissSire = MissSire;
    state.MissDmBr = MissDmBr;
    state.MissMale = MissMale;
    state.MissFeml = MissFeml;
    return state;
}

void KeepNameState(const TCalfNameState &State)
{
    VRanNam1 = State.RanNams[0];
    VRanNam2 = State.RanNams[1];
    VRanNam3 = State.RanNams[2];
    MissMgID = State.MissMgID;
    MissBarn = State.MissBarn;
    MissSire = State.MissSire;
    MissDmBr = State.MissDmBr;
    MissMale = State.MissMale;
    MissFeml = State.MissFeml;
}

} // namespace

QString GetCalfAutoName()
{
    TCalfNameState state = CurrentNameState();
    const QString name = BuildCalfName(NameOptn, NamePref, {NameOpt1, NameOpt2, NameOpt3}, TCalfNam,
                                       CurrentNameValues(), state);
    KeepNameState(state);
    return name;
}

QString GetCalfAutoNamePart(int Option, int PartNo)
{
    TCalfNameState state = CurrentNameState();
    const QString part = BuildCalfNamePart(Option, PartNo, CurrentNameValues(), state);
    KeepNameState(state);
    return part;
}

// ---------------------------------------------------------------------------------------
// The extension
// ---------------------------------------------------------------------------------------

QString GetCalfAutoNameExt(int Colour, int NumCalves, int BreedType, int ETType)
{
    // The marks come in a fixed order: colour, then number of calves, then embryo mark. Colour 1,
    // two calves, BreedType 2 and ETType 1 give "-RED-TW-ETS". A single calf adds no mark.
    QString ext;
    if (Colour == 1)
        ext += QStringLiteral("-RED");
    switch (NumCalves) {
    case 2:
        ext += QStringLiteral("-TW");
        break;
    case 3:
        ext += QStringLiteral("-TRI");
        break;
    case 4:
        ext += QStringLiteral("-QUAD");
        break;
    default:
        break;
    }
    // The embryo mark is added only for breed types 2 and 3. An ETType outside 0..3, such as -1
    // for none, adds nothing.
    if (BreedType == 2 || BreedType == 3) {
        static const char *const marks[] = {"-ET", "-ETS", "-ETN", "-IVF"};
        if (ETType >= 0 && ETType < 4)
            ext += QLatin1StringView(marks[ETType]);
    }
    return ext;
}

// ---------------------------------------------------------------------------------------
// The profile screen's sample name
// ---------------------------------------------------------------------------------------

QString CalfNameSample(int NameOptn, const QString &NamePref, const std::array<int, 3> &Options)
{
    if (NameOptn != 1)
        return {};
    // Uses a placeholder prefix when none is set. Options outside the sample list are skipped.
    QString sample = NamePref.isEmpty() ? QStringLiteral("CORV-COWS") : NamePref;
    for (int option : Options)
        if (option >= 0 && option < ExtraNamingSamples.size())
            sample = AppendWithSpace(sample, ExtraNamingSamples.at(option));
    return sample;
}

int LongestLikelyCalfName(int NameOptn, const QString &NamePref, const std::array<int, 3> &Options)
{
    if (NameOptn != 1)
        return 0;
    // By naming option (ExtraNamingOptions): nothing, the management ID, the calf's barn name,
    // the sire's short name, the dam's barn name, a random first name (three options).
    static constexpr int Longest[] = {0, 6, 12, 10, 10, 10, 10, 10};
    // Adds each part's longest length, plus one for a separating space when something comes before
    // it. Prefix "ACME" (4) with options 1, 2 and 3 gives 4 + 7 + 13 + 11 = 35. Option 0 and
    // out-of-range options add nothing.
    int length = int(NamePref.size());
    for (int option : Options)
        if (option > 0 && option < int(std::size(Longest)))
            length += (length > 0 ? 1 : 0) + Longest[option];
    return length;
}

// ---------------------------------------------------------------------------------------
// Random names
// ---------------------------------------------------------------------------------------

QStringList ReadRandomNames(const QString &FileName)
{
    QStringList names;
    const QString path = ConstructAppSubDirFileName(QStringLiteral("CorvantaFiles"), FileName);
    QFile file(path);
    // A file that cannot be opened is logged only while the log is open, and the list comes back
    // empty.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (TarvoLogIsOpen())
            TarvoLogError("Errors trying to Read the Name List " + path + ".", file.errorString());
        return names;
    }
    QString text = QString::fromUtf8(file.readAll());
    // Removes a leading byte order mark so the first name does not carry it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Splits on line feeds; trimming also drops a trailing carriage return. Blank lines are
    // skipped and each name is upper-cased.
    const QStringList lines = text.split(u'\n');
    for (const QString &line : lines) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names.append(name.toUpper());
    }
    return names;
}

QString RandomName(const QStringList &List, QRandomGenerator &Generator)
{
    if (List.isEmpty())
        return {};
    // bounded gives an index from 0 to size - 1, so every name in the list can be drawn.
    return List.at(qsizetype(Generator.bounded(quint32(List.size()))));
}

QString RandomName(const QStringList &List)
{
    return RandomName(List, CalfNameGenerator());
}

QString GetRandomMaleName()
{
    return RandomName(KeptList(MaleNamesFile));
}

QString GetRandomFemaleName()
{
    return RandomName(KeptList(FemaleNamesFile));
}

QRandomGenerator &CalfNameGenerator()
{
    // Seeded once from the global generator. SeedCalfNameGenerator reseeds it when the draws must
    // repeat.
    static QRandomGenerator generator(QRandomGenerator::global()->generate());
    return generator;
}

void SeedCalfNameGenerator(quint32 Seed)
{
    CalfNameGenerator().seed(Seed);
}

void ForgetRandomNameLists()
{
    // The next request rereads each file, so a missing or empty list is reported again.
    KeptLists().clear();
}
