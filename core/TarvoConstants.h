#pragma once
// The small vocabulary tables shared by the screens and rules, and the build's own date.
// Index positions matter: several tables store the index of an entry rather than its text.
// Every entry is a QStringLiteral, so building the lists copies no character data and a
// lookup (GetShortOrLong, StringArrayIndex, indexOf) walks at most a few dozen entries.

#include <QDate>
#include <QStringList>

// Yes/no flags as stored ("N"/"Y") and as shown.
inline const QStringList YesNoCodes{QStringLiteral("N"), QStringLiteral("Y")};
inline const QStringList YesNoStrings{QStringLiteral("No"), QStringLiteral("Yes")};
inline const QStringList CadenaSiNo{QStringLiteral("No"), QStringLiteral("Si")};

// Calf sex as stored ("M"/"F") and its names in English and Spanish.
inline const QStringList SexCodes{QStringLiteral("M"), QStringLiteral("F")};
inline const QStringList SexNames{QStringLiteral("Male"), QStringLiteral("Female")};
inline const QStringList SexosNames{QStringLiteral("Masculino"), QStringLiteral("Femenino")};

// The two languages by their English and their Spanish names (language key - 1).
inline const QStringList LanguagesDescription{QStringLiteral("English"), QStringLiteral("Spanish")};
inline const QStringList LanguagesTranslated{QStringLiteral("Inglés"), QStringLiteral("Español")};

// The herd account's state: postal codes and names, parallel, in the alphabetical order of
// the names (the District of Columbia, Puerto Rico and the Virgin Islands included).
inline const QStringList USStatesShort{
    QStringLiteral("AL"), QStringLiteral("AK"), QStringLiteral("AZ"), QStringLiteral("AR"),
    QStringLiteral("CA"), QStringLiteral("CO"), QStringLiteral("CT"), QStringLiteral("DE"),
    QStringLiteral("DC"), QStringLiteral("FL"), QStringLiteral("GA"), QStringLiteral("HI"),
    QStringLiteral("ID"), QStringLiteral("IL"), QStringLiteral("IN"), QStringLiteral("IA"),
    QStringLiteral("KS"), QStringLiteral("KY"), QStringLiteral("LA"), QStringLiteral("ME"),
    QStringLiteral("MD"), QStringLiteral("MA"), QStringLiteral("MI"), QStringLiteral("MN"),
    QStringLiteral("MS"), QStringLiteral("MO"), QStringLiteral("MT"), QStringLiteral("NE"),
    QStringLiteral("NV"), QStringLiteral("NH"), QStringLiteral("NJ"), QStringLiteral("NM"),
    QStringLiteral("NY"), QStringLiteral("NC"), QStringLiteral("ND"), QStringLiteral("OH"),
    QStringLiteral("OK"), QStringLiteral("OR"), QStringLiteral("PA"), QStringLiteral("PR"),
    QStringLiteral("RI"), QStringLiteral("SC"), QStringLiteral("SD"), QStringLiteral("TN"),
    QStringLiteral("TX"), QStringLiteral("UT"), QStringLiteral("VT"), QStringLiteral("VI"),
    QStringLiteral("VA"), QStringLiteral("WA"), QStringLiteral("WV"), QStringLiteral("WI"),
    QStringLiteral("WY")};

inline const QStringList USStatesLong{
    QStringLiteral("Alabama"),        QStringLiteral("Alaska"),       QStringLiteral("Arizona"),
    QStringLiteral("Arkansas"),       QStringLiteral("California"),   QStringLiteral("Colorado"),
    QStringLiteral("Connecticut"),    QStringLiteral("Delaware"),     QStringLiteral("Dist.of Columbia"),
    QStringLiteral("Florida"),        QStringLiteral("Georgia"),      QStringLiteral("Hawaii"),
    QStringLiteral("Idaho"),          QStringLiteral("Illinois"),     QStringLiteral("Indiana"),
    QStringLiteral("Iowa"),           QStringLiteral("Kansas"),       QStringLiteral("Kentucky"),
    QStringLiteral("Louisiana"),      QStringLiteral("Maine"),        QStringLiteral("Maryland"),
    QStringLiteral("Massachusetts"),  QStringLiteral("Michigan"),     QStringLiteral("Minnesota"),
    QStringLiteral("Mississippi"),    QStringLiteral("Missouri"),     QStringLiteral("Montana"),
    QStringLiteral("Nebraska"),       QStringLiteral("Nevada"),       QStringLiteral("New Hampshire"),
    QStringLiteral("New Jersey"),     QStringLiteral("New Mexico"),   QStringLiteral("New York"),
    QStringLiteral("North Carolina"), QStringLiteral("North Dakota"), QStringLiteral("Ohio"),
    QStringLiteral("Oklahoma"),       QStringLiteral("Oregon"),       QStringLiteral("Pennsylvania"),
    QStringLiteral("Puerto Rico"),    QStringLiteral("Rhode Island"), QStringLiteral("South Carolina"),
    QStringLiteral("South Dakota"),   QStringLiteral("Tennessee"),    QStringLiteral("Texas"),
    QStringLiteral("Utah"),           QStringLiteral("Vermont"),      QStringLiteral("Virgin Islands"),
    QStringLiteral("Virginia"),       QStringLiteral("Washington"),   QStringLiteral("West Virginia"),
    QStringLiteral("Wisconsin"),      QStringLiteral("Wyoming")};

// Registration types as the association's files and the application overview give them
// (FREGTYPE 0 Basic, 1 Herdbook, 2 Cattle ID).
inline const QStringList IDRegistrationTypes{QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("C")};

// Breeding types (FBREETYP 0 AI, 1 natural service, 2 embryo transfer, 3 in-vitro
// fertilisation), as the reports print them.
inline const QStringList BreedingTypeOptions{QStringLiteral("AI"), QStringLiteral("NS"), QStringLiteral("ET"),
                                             QStringLiteral("IVF")};

// Calf colours (FCALFCOL) as the reports print them.
inline const QStringList ReportColorsEng{QStringLiteral("Black & White"), QStringLiteral("Red & White")};
inline const QStringList ReportColorsSpa{QStringLiteral("Blanco y Negro"), QStringLiteral("Rojo y Blanco")};

// The build's own date, written to UPDATES_CTL.FLUPDATE at every start and shown when the
// table has no row: 5 April 2024 (day 45387 counted from 30 December 1899).
inline constexpr int TarvoBuildDayNumber = 45387;
inline constexpr qint64 TarvoDayZeroJulianDay = 2415019; // 30 December 1899
inline constexpr QDate TarvoBuildDate = QDate::fromJulianDay(TarvoDayZeroJulianDay + TarvoBuildDayNumber);
