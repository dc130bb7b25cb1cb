#pragma once
// The current herd account's values that the rules read. Loading an account fills them;
// "no account" is the state given here.

inline int IDOption = 0;      // FIDOPTON: the account's ID option (index into the ID option list)
inline bool OvrPrTag = false; // FOVPRTAG: order custom tags although the ID option carries none
inline int TagSerPr = 0;      // FTAGSERS: 0 photos/sketches, 1 national IDs from elsewhere,
                              // 2 one series per profile, 3 one series shared by all profiles
