#pragma once
// The preview pictures of the tag type screen, drawn for the delivered database (TAG_PICTURES).
//
// One picture per code the screen can ask for:
// - a front is its size code, its print-format code and its colour code ("LTW"): Button (M)
//   and Junior (J) fronts in their one print format (M) in every colour, Large (L) fronts in
//   the print formats M, T, X and 1, Maxi (X) fronts in M, T, X, 1 and 2, each in every
//   colour, and the EID front "EID" (white only);
// - a back is "B", the back code (B for Button, L for Large) and the colour code ("BLY").
// The colour codes are W, Y, O, B, R, G, P and I (white, yellow, orange, blue, red, green,
// purple, pink).
//
// Each picture is a PNG with a transparent background showing the piece in its colour and
// shape (a round button, a Junior, Large or Maxi panel with its neck and hole), with the herd
// number and the custom lines of its print format in black. The middle of every picture is
// plain tag colour.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

struct TagPicture {
    QString code;        // FTAGNMBR
    QString description; // FTAGDESC, at most 30 characters
};

// Every picture code with its description, fronts first, in a fixed order.
QList<TagPicture> TagPictureList();

// The fill colour of a colour code; an invalid colour for an unknown code.
QColor TagPictureColor(QChar colorCode);

// The picture of a code of TagPictureList(); a null image for any other code.
QImage DrawTagPicture(const QString &code);

// The PNG bytes of DrawTagPicture(code); empty for an unknown code.
QByteArray TagPicturePng(const QString &code);
