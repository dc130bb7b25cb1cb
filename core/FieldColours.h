#pragma once
// The colours that mark a field by what its check found, the same on every screen.

#include <QColor>
#include <QPalette>

class QWidget;

inline constexpr QRgb VerifyColour = 0xFFFFFF79;     // RGB 255, 255, 121: a warning to verify
inline constexpr QRgb IncompleteColour = 0xFFFFA275; // RGB 255, 162, 117: wrong or incomplete
inline constexpr QRgb BlockingColour = 0xFFFF9696;   // RGB 255, 150, 150: blocks the save

// Paints Role of Field with Colour; an invalid Colour restores the application's own colour.
void MarkField(QWidget *Field, QPalette::ColorRole Role, const QColor &Colour = QColor());
