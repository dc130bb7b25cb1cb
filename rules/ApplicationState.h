#pragma once
// The application under work: its stored values (V…, one per column of APPLICATIONS), the
// working copies the rules read (T…), the error levels the field rules leave and the flags
// between them. One application at a time is loaded, rated or written out.
//
// Error levels: 0 passed, 2 a warning to verify, any other value makes the application
// incomplete. There is no level 16.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>

// ---------------------------------------------------------------------------------------
// Stored values (ResetAppFields gives the defaults of a new application, LoadFromFields a
// stored row). Flags are stored 'Y' / 'N'; dates are null when empty.
// ---------------------------------------------------------------------------------------

inline QString VMngmtId; // FMNGMTID
inline QString VAccNmbr; // FACCNMBR: the application's (and current) account number
inline QString VBarName; // FBARNAME
inline QString VUSDACod; // FUSDACOD
inline QString VAmIDCod; // FAMIDCOD: national ID
inline QString VCounCod; // FCOUNCOD
inline QString VCalfSex; // FCALFSEX
inline QString VSireReg; // FSIREREG: service sire as typed
inline QString VAcDamID; // FACDAMID: dam ID
inline QString VDamCtry; // FDAMCTRY
inline QString VDamBarn; // FDAMBARN
inline QString VDamBree; // FDAMBREE
inline QString VPrevSir; // FPREVSIR: previous sire
inline QString VRecipID; // FRECIPID: embryo recipient
inline QString VRecCtry; // FRECCTRY
inline QString VTypNmbr; // FTYPNMBR: tag type code
inline QString VCalfNam; // FCALFNAM
inline QString VCalfExt; // FCALFEXT: name extension
inline QString VRanNam1; // FRANNAM1..FRANNAM3: the random names drawn for parts 1, 2 and 3
inline QString VRanNam2;
inline QString VRanNam3;
inline QString VImpStrg; // FIMPSTRG: origin code ("20" entry, "21".."32" imports)
inline QString VRFIDAIN; // FRFIDAIN: 15-digit RFID
inline QString VAttType; // FATTTYPE: attachment type "N", "P" or "S"

inline bool VRegSets = true;            // FREGSETS: follows the profile's registry settings
inline bool VOpptSex = false;           // FOPPTSEX
inline bool VETFrozn = false;           // FETFROZN: frozen embryo
inline bool VETMultiSireFlush = false;  // FMLTSRFL
inline bool VETMultiDonorFlush = false; // FMLTDNFL
inline bool VAppRqCr = false;           // FREQCERT
inline bool VAccSets = true;            // FACCSETS: follows the profile's identification settings
inline bool VLeftEar = false;           // FLEFTEAR
inline bool VRighEar = false;           // FRIGHEAR
inline bool VNamSets = true;            // FNAMSETS: follows the profile's naming settings
inline bool VOvPTags = false;           // FOVPTAGS: order tags although the ID option has none
inline bool VAPolled = false;           // FAPOLLED
inline bool VAccHist = false;           // FACCHIST: submitted
inline bool VReqGent = false;           // FREQGENT
inline bool VReqtCVM = false;           // FREQTCVM
inline bool VReqBLAD = false;           // FREQBLAD
inline bool VReqCoCo = false;           // FREQCOCO
inline bool VReqBY = false;             // FREQBY
inline bool VReqHP = false;             // FREQHP
inline bool VDatIsOK = false;           // FDATISOK: the user confirmed a doubtful service date
inline bool VActRush = false;           // FACTRUSH: always off

inline int VAppIsOK = 0;  // FAPPISOK: the stored status
inline int VAppAccp = 0;  // the status the entry screen has just computed
inline int VRegType = 1;  // FREGTYPE: 0 Basic, 1 Herdbook, 2 Cattle ID
inline int VCalfCol = 0;  // FCALFCOL: 0 black and white, 1 red and white
inline int VNumCalv = 1;  // FNUMCALV
inline int VPedReqt = 2;  // FPEDREQT
inline int VBreeTyp = 0;  // FBREETYP: 0 AI, 1 NS, 2 ET, 3 IVF
inline int VAETType = -1; // FAETTYPE: 0 ET, 1 ETS, 2 ETN, 3 IVF, -1 none
inline int VIDOptio = 4;  // FIDOPTIO
inline int VLeftTat = -1; // FLEFTTAT
inline int VRighTat = -1; // FRIGHTAT
inline int VLeftFrz = -1; // FLEFTFRZ
inline int VRighFrz = -1; // FRIGHFRZ
inline int VGenTest = 0;  // FGENTEST

inline QDate VDatBirt;     // FDATBIRT
inline QDate VSerDate;     // FSERDATE
inline QDate VPrevDat;     // FPREVDAT
inline QDate VRecDate;     // FRECDATE
inline QDate VTranDat;     // FTRANDAT
inline QDate VAspDate;     // FASPRDAT
inline QDateTime VDatSubm; // FDATSUBM

// The service sire as the export writes it (GetSireInfo with the is-the-sire flag).
inline QString VRegStrg; // registration
inline QString VSireCty; // country
inline QString VShoName; // short name
inline QString VUseName; // user name

// ---------------------------------------------------------------------------------------
// Working copies: what the rules read. The entry screen fills them from its controls,
// LoadUpdateValidationVars from a stored row.
// ---------------------------------------------------------------------------------------

inline QString TMngmtId; // management ID
inline QString TAccNmbr; // account number (DamIDLevel pads it to 8 characters)
inline QString TBarName; // the calf's barn name
inline QString TUSDACod;
inline QString TCounCod; // the calf's country code ("USA", "CAN", ...)
inline QString TCalfSex; // "M" male, anything else female
inline QString TSireReg; // service sire code as typed
inline QString TAcDamID; // dam ID
inline QString TDamCtry;
inline QString TDamBarn; // the dam's barn name
inline QString TPrevSir;
inline QString TRecipID;
inline QString TCalfNam; // the calf name without its extension
inline QString TCalfExt;
inline QString TFullNam; // TCalfNam followed by TCalfExt
inline QString TTypNmbr; // the tag type code in force

inline bool TNamSets = false; // FNAMSETS: the record follows the account's naming settings
inline bool TAccSets = false; // FACCSETS: the record follows the account's ID settings
inline bool TRegSets = false; // FREGSETS
inline bool TETFrozn = false;
inline bool TDatIsOK = false;
inline bool TOvPTags = false; // FOVPTAGS: the record's own "order custom tags" flag
inline bool TETMultiSireFlush = false;
inline bool TETMultiDonorFlush = false;

inline int TRegType = 1;
inline int TNumCalv = 1;
inline int TBreeTyp = 0;
inline int TIDOptio = 0; // the record's own ID option

inline QDate TDatBirt;
inline QDate TSerDate;
inline QDate TPrevDat;
inline QDate TRecDate;
inline QDate TTranDat;
inline QDate TAspDate;

inline qint64 NatCod = 0; // the national ID or RFID as a number, 0 when none
inline QString TNatCode;  // the same as text, as the national ID rule reads it ("" when none)

// ---------------------------------------------------------------------------------------
// Error levels of the field rules.
// ---------------------------------------------------------------------------------------

inline int ErrApp01 = 0; // management ID
inline int ErrApp02 = 0; // birth date
inline int ErrApp03 = 0; // barn name
inline int ErrApp04 = 0; // USDA tag
inline int ErrApp05 = 0; // national ID
inline int ErrApp06 = 0; // calf name
inline int ErrApp07 = 0; // service sire
inline int ErrApp08 = 0; // dam ID
inline int ErrApp09 = 0; // dam barn name
inline int ErrApp10 = 0; // service date
inline int ErrApp11 = 0; // previous sire
inline int ErrApp12 = 0; // previous service date
inline int ErrApp13 = 0; // embryo recovery date
inline int ErrApp14 = 0; // embryo transfer date
inline int ErrApp15 = 0; // recipient ID
inline int ErrApp17 = 0; // aspiration date

// The rule's own result of each field (index = the level's number), before it is folded into
// the level: what the field messages explain (rules/FieldMessages.h).
inline std::array<int, 18> FieldResults{};

// ---------------------------------------------------------------------------------------
// Flags between the rules
// ---------------------------------------------------------------------------------------

inline QString ErrMessg;      // the text of the last management-ID complaint
inline bool NalIsCal = false; // the last national ID was computed from a tag series
inline bool PictNeed = false; // photos or a sketch are asked for and none is attached
inline bool ChckDate = false; // the service date lies in a doubtful window
inline bool VSirIsOK = false; // the previous service explains the birth

// The label line items of the tag type in force (indexes into TagLabelLineItems: 2 barn name,
// 3 sire NAAB, 4 sire short name, 5, 6, 7, 10 dam barn name, 8 prefix; -1 or 0 none).
inline int Lbl1lin1 = -1; // FLB1LIN1
inline int Lbl1lin2 = -1; // FLB1LIN2
inline int Lbl2lin1 = -1; // FLB2LIN1
inline int Lbl2lin2 = -1; // FLB2LIN2

// A part the automatic name needs came out empty (cleared by the caller before a name is
// built; each tells only about the last part built with its option).
inline bool MissMgID = false; // management ID
inline bool MissBarn = false; // calf barn name
inline bool MissSire = false; // sire short name
inline bool MissDmBr = false; // dam barn name
inline bool MissMale = false; // random male name
inline bool MissFeml = false; // random female name
