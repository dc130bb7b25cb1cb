#pragma once
// Pictures of sketches and photographs as the database keeps them: every picture is redrawn
// onto one 360 by 216 canvas of 24 bits per pixel, then stored as one kind byte followed by the
// picture in that kind's file format (0 bitmap, 1 icon, 2 metafile, 3 JPEG, 4 GIF, 5 PNG).
// Pure functions of their arguments: no database, no screen.

#include <QByteArray>
#include <QImage>
#include <QString>

// The canvas every stored picture is drawn on.
inline constexpr int PictureCanvasWidth = 360;
inline constexpr int PictureCanvasHeight = 216;

// The kind bytes of the stored format.
enum PictureKind : int {
    PictureKindNone = -1,
    PictureKindBitmap = 0,
    PictureKindIcon = 1,
    PictureKindMetafile = 2,
    PictureKindJpeg = 3,
    PictureKindGif = 4,
    PictureKindPng = 5,
};

// Where a picture of Width by Height lands on the canvas: scaled to the canvas height with its
// proportions kept, centred (a left edge below zero cuts the picture at both sides).
struct TPicturePlacement {
    int Left = 0;
    int DrawnWidth = 0;
};
TPicturePlacement PicturePlacement(int Width, int Height);

// The picture redrawn onto the canvas (Format_RGB888); the parts it does not reach are white.
// A null or empty picture gives a null image.
QImage NormalisePicture(const QImage &Picture);

// The kind a file of this name or extension is stored as (compared in lower case, ".jpeg" and
// ".jpe" counting as ".jpg"); PictureKindNone for any other extension.
PictureKind PictureKindForFile(const QString &FileNameOrExtension);
// Whether stored pictures of this kind byte can be shown and sent.
bool IsReadablePictureKind(int Kind);
// The kind byte of stored data (PictureKindNone when empty).
int StoredPictureKind(const QByteArray &Stored);

// The stored form of a picture for a file of this name or extension: the kind byte, then the
// canvas (NormalisePicture) in that format. Empty for an extension the store does not write
// (metafiles and unknown ones) or a null picture.
QByteArray EncodeStoredPicture(const QImage &Picture, const QString &FileNameOrExtension);
// The picture of stored data; a null image for empty data or an unreadable kind.
QImage DecodeStoredPicture(const QByteArray &Stored);

// A GIF89a file of the picture: its own colours when it has at most 256, otherwise the nearest
// of a fixed palette of 6 x 7 x 6 levels.
QByteArray EncodeGif(const QImage &Picture);
