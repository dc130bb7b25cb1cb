/*
 * Changes one role in a copy of the field's palette and sets the copy back, so the field's other
 * roles keep their colours.
 */
#include "FieldColours.h"

#include <QApplication>
#include <QWidget>

void MarkField(QWidget *Field, QPalette::ColorRole Role, const QColor &Colour)
{
    QPalette p = Field->palette();
    p.setColor(Role, Colour.isValid() ? Colour : QApplication::palette(Field).color(Role));
    Field->setPalette(p);
}
