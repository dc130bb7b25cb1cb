#pragma once
// The current herd account's values that the rules read. Loading an account
// (LoadSomeAccountValues) fills them; "no account" (ResetAccFields) is the state given here.
// Also the account's vocabulary lists, whose indexes the profile stores. (The copies of the
// account's settings that an application takes live with the application's values.)

#include "ApplicationState.h"

#include <QString>
#include <QStringList>

// ---------------------------------------------------------------------------------------
// The current account
// ---------------------------------------------------------------------------------------

inline QString HAccNmbr;      // FACCNMBR of the loaded account ("" when none is loaded)
inline int IDOption = 0;      // FIDOPTON: the account's ID option (index into IDOptions)
inline bool OvrPrTag = false; // FOVPRTAG: order custom tags although the ID option carries none
inline int TagSerPr = 0;      // FTAGSERS: 0 photos/sketches, 1 national IDs from elsewhere,
                              // 2 one series per profile, 3 one series shared by all profiles
// (The custom tag option FTAGASSN is TagAssPr, declared with the animal group rules.)

inline int HBreeCod = -1; // FACCBREE: default breed, index into BreedNames
inline int NameOptn = -1; // FNAMEOPT: 0 names typed by hand, 1 built automatically
inline int NameOpt1 = -1; // FNAMEOP1..FNAMEOP3: the name parts, indexes into
inline int NameOpt2 = -1; // ExtraNamingOptions
inline int NameOpt3 = -1;
inline QString NamePref;  // FACCPREF: calf name prefix
inline QString VNPrefix;  // FACCPREF as well (the prefix the tag labels print)
inline int RegnType = 0;  // FREGTYPE: 0 Basic, 1 Herdbook, 2 Cattle ID
inline int HPedRqst = 0;  // FPEDRQST: index into PedigreeRequestOptions
inline int VPinNmbr = 0;  // FPINNMBR: the association's PIN of the account
inline int VAdminID = 0;  // FADMINID: administrator ID of association staff
inline int VSubCoun = 0;  // FSUBCOUN: sequence number of the account's last submission
inline int HTatLEar = -1; // FTATLEAR, FTATREAR: tattoos, index into TattooFreezeOptions,
inline int HTatREar = -1; // -1 none
inline int HFrzLSid = -1; // FFRZLSID, FFRZRSID: freeze brands, same coding
inline int HFrzRSid = -1;
inline bool AcReqCer = false; // FREQCERT: request registration certificates
inline bool HAlwRush = false; // rush service: always off
inline bool HTagLEar = false; // FTAGLEAR, FTAGREAR: an ID tag in the left / right ear
inline bool HTagREar = false;
inline QString VDHIACod; // FDHIACOD: DHIA herd code (digits only)
inline QString VAccCode; // FACCCODE: the association account code
inline QString VAccName; // FACCNAME
inline QString ATagType; // FTYPNMBR: the tag type of custom tag option 1
inline QString PriTagSe; // FPRTAGSE
inline QString PriTagAs; // FPRTAGAS
inline QString VFarmLet; // FFARMLET: farm letters of tattoos and freeze brands
inline QString VCorNmbr; // FCORNMBR: the herd's number at the association
inline QString VFarmPre; // FFARMPRE: farm premise number

// ---------------------------------------------------------------------------------------
// Vocabulary of the profile (index = stored value)
// ---------------------------------------------------------------------------------------

// ID options. 2, 6 and 7 are discontinued: old values still show, but none can be chosen.
inline const QStringList IDOptions{
    QStringLiteral("Sketches both Sides"), QStringLiteral("Photograph both Sides"),
    QStringLiteral("Sketches one Side"),   QStringLiteral("Photograph one Side"),
    QStringLiteral("Tag ID (2 tags)"),     QStringLiteral("Tag 'n Tattoos"),
    QStringLiteral("Radio Frequency ID"),  QStringLiteral("Tags 'n Freeze Brand"),
    QStringLiteral("Tag and Photo")};
inline const QStringList OpcionesID{
    QStringLiteral("Bosquejos ambos Lados"),   QStringLiteral("Fotografía ambos Lados"),
    QStringLiteral("Bosquejos un Lado"),       QStringLiteral("Fotografía un Lado"),
    QStringLiteral("ID Etiqueta (2 etiq.)"),   QStringLiteral("Etiqueta y Tatuajes"),
    QStringLiteral("ID por Radio Frecuencia"), QStringLiteral("Etiquetas y Marca en Frío"),
    QStringLiteral("Etiqueta y Foto")};
inline bool IsDiscontinuedIDOption(int Option)
{
    return Option == 2 || Option == 6 || Option == 7;
}

// Tattoos and freeze brands (-1 stored for none).
inline const QStringList TattooFreezeOptions{QStringLiteral("(Blank)"), QStringLiteral("Farm+ID"),
                                             QStringLiteral("ID No.")};
inline const QStringList OpcionesTatuajes{QStringLiteral("(Vacío)"), QStringLiteral("Granja+ID"),
                                          QStringLiteral("No. ID")};

// Pedigree requests (export codes "Y", "C", "N").
inline const QStringList PedigreeRequestOptions{QStringLiteral("Receive Pedigrees"),
                                                QStringLiteral("Coupons for Pedigrees"),
                                                QStringLiteral("No Pedigrees")};
inline const QStringList OpcionesPedigreePedidos{QStringLiteral("Recibir Pedigrís"),
                                                 QStringLiteral("Cupones para Pedigrís"),
                                                 QStringLiteral("No Pedigrís")};

// The parts of an automatic calf name.
inline const QStringList ExtraNamingOptions{QStringLiteral("(Blank)"),
                                            QStringLiteral("Calf ID"),
                                            QStringLiteral("Calf Barn Name"),
                                            QStringLiteral("Sire Short"),
                                            QStringLiteral("Dam Barn Name"),
                                            QStringLiteral("Random Male Name"),
                                            QStringLiteral("Random Female Name"),
                                            QStringLiteral("Random Gender Name")};
inline const QStringList OpctionesExtra{QStringLiteral("(Vacío)"),
                                        QStringLiteral("ID Becerro"),
                                        QStringLiteral("Nom.Establo Progen."),
                                        QStringLiteral("Semental Corto"),
                                        QStringLiteral("Nom.Establo Madre"),
                                        QStringLiteral("Nom.Masc.Aleatorio"),
                                        QStringLiteral("Nombre Fem.Aleatorio"),
                                        QStringLiteral("Nom.Génerico Aleatorio")};
// What each part looks like in the profile screen's sample name (index as above).
inline const QStringList ExtraNamingSamples{QString(),
                                            QStringLiteral("1000"),
                                            QStringLiteral("SALLY"),
                                            QStringLiteral("JOE"),
                                            QStringLiteral("CLARA"),
                                            QStringLiteral("SAM"),
                                            QStringLiteral("BELLA"),
                                            QStringLiteral("DANA")};
