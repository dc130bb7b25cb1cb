#include "TarvoApplication.h"
#include "platform/EndSignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    BlockEndSignals(); // before any thread starts: RunTarvoID takes them
    QApplication app(argc, argv);
    return RunTarvoID();
}
