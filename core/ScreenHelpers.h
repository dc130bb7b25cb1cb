#pragma once
// Small helpers every screen library uses: opening a screen once, hiding list entries.

#include <QPointer>
#include <functional>

class QComboBox;

// Brings a screen forward, creating it on first use: one instance per screen, deleted when it
// closes (Instance then becomes null).
template <class Screen> Screen *OpenScreen(QPointer<Screen> &Instance)
{
    if (!Instance) {
        Instance = new Screen(nullptr);
        Instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    Instance->show();
    Instance->raise();
    Instance->activateWindow();
    return Instance;
}

// The entries of Combo for which Hidden(index) holds stay (a stored value still shows) but the
// list never offers them: they can be neither seen nor chosen in the pop-up.
void HideComboItems(QComboBox *Combo, const std::function<bool(int)> &Hidden);
