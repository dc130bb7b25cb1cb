#pragma once
// The active tag series of the current account (or the shared ones), in ascending order of
// their start management ID. Both ranges of a series are inclusive.

#include <QtGlobal>
#include <vector>

struct TSerCode {
    qint64 StrMgId = 0; // FSTRMGID: first management ID
    qint64 EndMgId = 0; // FENDMGID: last management ID
    qint64 StrAmId = 0; // FSTRAMID: national ID of the first management ID
    qint64 EndAmId = 0; // FENDAMID: national ID of the last management ID
};

inline std::vector<TSerCode> SerCodes;
// The number of series loaded; always the size of SerCodes, so the two cannot disagree.
inline int NrSers()
{
    return static_cast<int>(SerCodes.size());
}
