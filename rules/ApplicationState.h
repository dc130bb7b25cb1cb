#pragma once
// The application under work: its working copies, which the rules read, and the error levels
// the field rules leave. One application at a time is rated.
//
// Error levels: 0 passed, 2 a warning to verify, any other value makes the application
// incomplete. There is no level 16.

#include <QString>

// Working copies read by the identifier rules.
inline bool TAccSets = false; // the record uses the account's identification settings
inline int TIDOptio = 0;      // the record's own ID option
inline QString TCounCod;      // the calf's country code ("USA", "CAN", ...)

// Working copies read by the tag ordering rules (tags/TagOrdering.h).
inline bool TNamSets = false; // FNAMSETS: the record follows the account's naming settings
inline bool TOvPTags = false; // FOVPTAGS: the record's own "order custom tags" flag

// Error levels of the field rules.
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

inline QString ErrMessg;      // the text of the last management-ID complaint
inline bool NalIsCal = false; // the last national ID was computed from a tag series

// ---------------------------------------------------------------------------------------
// Calf naming (rules/CalfNaming.h): the values the name parts read, the random names kept
// with the application, and the parts that came out empty.
// ---------------------------------------------------------------------------------------

inline QString TMngmtId; // management ID
inline QString TBarName; // the calf's barn name
inline QString TSireReg; // service sire code as typed
inline QString TDamBarn; // the dam's barn name
inline QString TCalfSex; // "M" male, anything else female
inline QString TCalfNam; // the calf name without its extension

inline QString VRanNam1; // FRANNAM1..FRANNAM3: the random names drawn for parts 1, 2 and 3
inline QString VRanNam2;
inline QString VRanNam3;

// A part the automatic name needs came out empty (cleared by the caller before a name is
// built; each tells only about the last part built with its option).
inline bool MissMgID = false; // management ID
inline bool MissBarn = false; // calf barn name
inline bool MissSire = false; // sire short name
inline bool MissDmBr = false; // dam barn name
inline bool MissMale = false; // random male name
inline bool MissFeml = false; // random female name
