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
