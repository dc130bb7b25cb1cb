/*
 * Counts the passages of each named point for the whole run and, on the passage that
 * TARVOID_FAULT_POINT names, ends the process at once: by SIGKILL where it exists, otherwise by
 * std::_Exit.
 */
#include "FaultPoint.h"

#include <QByteArray>
#include <QHash>
#include <csignal>
#include <cstdlib>

void FaultPoint(const char *Name)
{
    static const QByteArray wanted = qgetenv("TARVOID_FAULT_POINT");
    if (wanted.isEmpty())
        return;
    static QHash<QByteArray, int> passages;
    const QByteArray name(Name);
    const int n = ++passages[name];
    if (wanted != name + '#' + QByteArray::number(n) && !(n == 1 && wanted == name))
        return;
#ifdef SIGKILL
    std::raise(SIGKILL);
#endif
    std::_Exit(137);
}
