/*
 * Works out which screen edge the desktop panel occupies by comparing a screen's full geometry
 * with the part left free for windows; QueryTaskbarEdge feeds it the primary screen.
 */
#include "Taskbar.h"

#include <QGuiApplication>
#include <QScreen>

TaskbarEdge TaskbarEdgeFor(const QRect &screen, const QRect &available)
{
    const int top = available.top() - screen.top();
    const int bottom = screen.bottom() - available.bottom();
    const int left = available.left() - screen.left();
    const int right = screen.right() - available.right();
    // A strip at the bottom wins outright; otherwise the widest side strip wins. For example, full
    // 0,0 to 1919,1079 with available 0,32 to 1919,1079 gives top 32 and the other strips 0, which
    // is under 40, so the answer is Bottom.
    if (bottom > 0)
        return TaskbarEdge::Bottom;
    // The widest reserved strip holds the panel.
    if (left > 0 && left >= right && left >= top)
        return TaskbarEdge::Left;
    if (right > 0 && right >= top)
        return TaskbarEdge::Right;
    if (top >= 40)
        return TaskbarEdge::Top;
    return TaskbarEdge::Bottom;
}

TaskbarEdge QueryTaskbarEdge()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return TaskbarEdge::Bottom;
    return TaskbarEdgeFor(screen->geometry(), screen->availableGeometry());
}
