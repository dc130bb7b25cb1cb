#pragma once
// Where the desktop's panel (the taskbar) sits: the edge of the strip the screen reserves.

#include <QRect>

enum class TaskbarEdge { Bottom, Left, Top, Right };

// From a screen's full and available geometry. No reserved strip counts as bottom, and so
// does a thin strip at the top alone (under 40 pixels: a top bar holds no window buttons).
TaskbarEdge TaskbarEdgeFor(const QRect &screen, const QRect &available);
// The primary screen's panel; bottom when there is no screen to ask (offscreen).
TaskbarEdge QueryTaskbarEdge();
