#pragma once
// Facts about the computer and its network for the log's system check-up section,
// read from what Linux offers (/sys/class/dmi/id, /etc/os-release, /proc, QNetworkInterface).

#include <QStringList>

// The check-up lines between the heading and the closing line: the "SYSTEM CHECK ROUTINE"
// block, BIOS, MotherBoard, the operating system properties and the thirteen network sections.
QStringList SystemCheckupLines();
// The same, reading the files below another root folder (tests feed sample files).
QStringList SystemCheckupLinesFrom(const QString &root);
