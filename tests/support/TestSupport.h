#pragma once
// A fresh temporary program folder per test: Data/TARVODB.GDB copied from the delivered
// one, CorvantaFiles/ and Archive/, with TARVOID_HOME pointing at it.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TDmdTarvoData;

class TempProgramFolder {
public:
    // withDatabase false leaves Data/ empty (the missing-database case).
    explicit TempProgramFolder(bool withDatabase = true);
    ~TempProgramFolder();
    QString path() const; // with a trailing '/'
    QString file(const QString &relative) const { return path() + relative; }
    // Connects a data module to the copy without the start-up banner or splash.
    TDmdTarvoData *connect();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TDmdTarvoData> m_data;
};

// The delivered database built by the project.
QString DeliveredDatabase();
// Reads a whole file.
QByteArray ReadAll(const QString &path);
// Closes every visible top-level window and deletes what closing scheduled.
void CloseTopLevelWindows();

class QWidget;
// The keyboard mnemonics of Screen that open more than one control, each as "alt+x: a, b"; a
// clash whose sorted control names are among Given (captions the screen is given with one
// letter) is allowed.
QStringList MnemonicClashes(QWidget *Screen, const QList<QStringList> &Given = {});
