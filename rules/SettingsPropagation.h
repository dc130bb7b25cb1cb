#pragma once
// What the settings screens tell once a save went through, so that the pending applications
// follow the herd account, the sires and the tag settings. The screens sit below the rating of
// applications, so the rating installs the answers (InstallPropagation in
// rating/Propagation.h); while nothing is installed, a save changes no application.

#include <QString>
#include <functional>

struct TSettingsPropagation {
    // The account's registry settings (ID program, pedigree request) changed.
    std::function<void(const QString &AccNmbr)> RegistrySettingsSaved;
    // The account's identification settings (ID option, ears, tattoos, freeze brands,
    // certificate, order tags) changed.
    std::function<void(const QString &AccNmbr)> AccSettingsSaved;
    // Names, tag types and statuses of every pending application are rebuilt (a profile's
    // naming or tag settings, or a sire, changed). AccNmbr is the profile the screen showed.
    std::function<void(const QString &AccNmbr)> HerdOrSiresChanged;
    // The animal group rules of an account ("" the shared ones) or its custom tag option changed.
    std::function<void(const QString &AccNmbr)> TagAssignmentsSaved;
    // The tag series of an account ("" the shared ones) or its tag series option changed.
    std::function<void(const QString &AccNmbr)> TagSeriesSaved;
    // A tag type was saved.
    std::function<void(const QString &TypNmbr)> TagTypeSaved;
};
inline TSettingsPropagation SettingsPropagation;

// A save changed settings that pending applications follow; the profile screen renames and
// re-rates them all when it closes. A screen that lists applications reloads them when it is
// next activated (and clears the flag).
inline bool UpdateIt = false;
// The entry screen skips reloading its lists at its next activation.
inline bool NoLoad = false;
