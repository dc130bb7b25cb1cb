// Every text a user sees exists in Spanish: the texts found in the sources now must all
// have a finished translation in translations/tarvoid_es.ts.
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
struct Message {
    QString context, source, translation;
    bool finished = false;
};

// Streams the .ts file one start element at a time. A name element sets the context for the
// messages after it, a message element starts a fresh record in that context, source fills in its
// text, and translation completes the record and appends it. A message with no translation element
// is never appended, and a file that won't open gives an empty list.
QList<Message> ReadTs(const QString &path)
{
    QList<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            m = Message{context, {}, {}, false};
        else if (xml.name() == u"source")
            m.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value("type").toString();
            // Only a translation with no type attribute counts as finished, so lupdate's
            // "unfinished" or "vanished" marks both fail the check.
            m.finished = type.isEmpty();
            m.translation = xml.readElementText();
            out << m;
        }
    }
    return out;
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everySourceTextHasAFinishedSpanishTranslation()
    {
        QTemporaryDir tmp;
        const QString fresh = tmp.path() + "/fresh.ts";
        // With "-locations none" no file or line references are written, so moving code around
        // doesn't change what is compared.
        QStringList args{"-locations", "none", "-silent"};
        // Only folders that exist are passed to lupdate, so a module folder missing from a
        // checkout is skipped rather than making lupdate fail.
        for (const char *dir : {"core", "rules", "widgets", "accounts", "tags", "rating", "applications",
                                "submission", "tools", "app"})
            if (QDir(QString(TARVO_SOURCE_DIR "/") + dir).exists())
                args << QString(TARVO_SOURCE_DIR "/") + dir;
        args << "-ts" << fresh;
        QProcess lupdate;
        lupdate.start("/usr/lib/qt6/bin/lupdate", args);
        // The wait allows 120000 ms, two minutes, and returns false if lupdate never started or
        // ran past that time.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        QHash<QString, Message> committed;
        for (const Message &m : ReadTs(TARVO_SOURCE_DIR "/translations/tarvoid_es.ts"))
            committed.insert(m.context + '\x1f' + m.source, m);
        const QList<Message> needed = ReadTs(fresh);
        // Without this check, an empty scan would leave nothing to look up and the test would
        // pass.
        QVERIFY(!needed.isEmpty());
        QStringList missing;
        for (const Message &m : needed) {
            const auto it = committed.constFind(m.context + '\x1f' + m.source);
            // A text is missing if it is absent, carries a type mark, or has an empty translation.
            if (it == committed.cend() || !it->finished || it->translation.isEmpty())
                missing << m.context + ": " + m.source;
        }
        if (!missing.isEmpty())
            qWarning().noquote() << "Texts without a finished Spanish translation:\n" + missing.join('\n');
        QVERIFY(missing.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
