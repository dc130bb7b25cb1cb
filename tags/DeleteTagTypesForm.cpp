/*
 * Shows every stored tag type as a checkable line and removes the ticked ones from the TAG_TYPES
 * table. The list is rebuilt from the table on each activation, each non-spontaneous show and each
 * language change, and ticks are carried over by tag type code, so the lines match the stored
 * table and the current language. Delete checks each ticked type for uses first, asks one question
 * covering all the used ones, then deletes and commits each type on its own, logging each removal.
 * Opening and closing are logged as access, and m_closed keeps the close from being logged twice.
 */
#include "DeleteTagTypesForm.h"
#include "ui_DeleteTagTypesForm.h"

#include "TagTypes.h"
#include "TarvoDataModule.h"
#include "TarvoGlobals.h"
#include "TarvoLog.h"
#include "TarvoMessages.h"
#include "TarvoUtils.h"
#include "UserOptions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QShowEvent>

namespace {
constexpr int NameRole = Qt::UserRole + 1; // the tag type's name; Qt::UserRole holds its code

const char *const AccessFailure = QT_TRANSLATE_NOOP(
    "TFrmDeleteTagTypes", "Cannot Perform Requested Operation: Problems accesing Tag Types Table.");

// Shown in the user's language with the engine's text; logged in English.
void ReportAccessFailure(QWidget *parent, const QSqlError &error)
{
    // The error box carries the translated text, while the log receives the untranslated source
    // string, so the log stays in English whatever the language.
    ErrorMessage(parent, QCoreApplication::translate("TFrmDeleteTagTypes", AccessFailure) + "\n" +
                             error.text().trimmed());
    TarvoLogError(AccessFailure, error.text().trimmed());
}
} // namespace

TFrmDeleteTagTypes::TFrmDeleteTagTypes(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::TFrmDeleteTagTypes>())
{
    ui->setupUi(this);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TFrmDeleteTagTypes::btnDeleteClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    TarvoLogAccessOpen("DELETE BAD TAG TYPES ACCESS", "Delete Bad Tag Types");
    FormActivate();
}

TFrmDeleteTagTypes::~TFrmDeleteTagTypes()
{
    if (!m_closed)
        FormClose();
}

QString TFrmDeleteTagTypes::TagTypeLine(const TTagTypeRecord &r)
{
    const bool spanish = IsSpanish();
    const QString count = r.TagCoun == 1 ? (spanish ? QStringLiteral("Dos") : QStringLiteral("Two"))
                                         : (spanish ? QStringLiteral("Una") : QStringLiteral("One"));
    // leftJustified pads the description to 30 columns so the attributes line up in the list; a
    // longer description is kept whole, not cut.
    return r.Descrip.leftJustified(30, u' ') + " - " + count + " " + TagListEntry(TagSizeNames(), r.TagSize) +
           " " + TagListEntry(TagBackNames(), r.TagBack).toLower() + " " +
           TagListEntry(TagColorNames(), r.TagColr).toLower() + " " +
           TagListEntry(TagFormatNames(), r.TagFrnt);
}

bool TFrmDeleteTagTypes::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !m_closed)
        FormActivate();
    return QWidget::event(event);
}

void TFrmDeleteTagTypes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // only a show made by the program reopens or reloads the list.
    if (event->spontaneous())
        return;
    if (m_closed) { // shown again after it was closed (a kept instance): opened anew
        m_closed = false;
        m_shown = false;
        TarvoLogAccessOpen("DELETE BAD TAG TYPES ACCESS", "Delete Bad Tag Types");
    }
    // The size is fitted to the task bar only on the first show after opening, so a size the user
    // sets later is kept.
    if (!m_shown && ResizeSc)
        SizeForTaskBar(this);
    m_shown = true;
    FormActivate();
}

void TFrmDeleteTagTypes::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        FormActivate(); // the lines in the new language
    }
    QWidget::changeEvent(event);
}

void TFrmDeleteTagTypes::closeEvent(QCloseEvent *event)
{
    // FormClose sets m_closed, so whichever of closing or destruction comes first logs the close
    // and the other does nothing.
    if (!m_closed)
        FormClose();
    QWidget::closeEvent(event);
}

void TFrmDeleteTagTypes::FormClose()
{
    m_closed = true;
    TarvoLogAccessClose("Delete Bad Tag Types");
}

void TFrmDeleteTagTypes::FormActivate()
{
    // The list is read again at every activation; the ticks the user made stay.
    QSet<QString> checked;
    // Ticks are remembered by code, not by row, so they stay on the same tag types if the order
    // changes; a code no longer in the table is dropped.
    for (int i = 0; i < ui->clbTagTypes->count(); ++i)
        if (ui->clbTagTypes->item(i)->checkState() == Qt::Checked)
            checked.insert(ui->clbTagTypes->item(i)->data(Qt::UserRole).toString());
    ui->clbTagTypes->clear();
    QList<TTagTypeRecord> records;
    QSqlError error;
    if (!ReadAllTagTypes(records, &error)) {
        // After a read failure the list stays empty, which disables Delete.
        ReportAccessFailure(this, error);
    } else {
        for (const TTagTypeRecord &r : records) {
            auto *item = new QListWidgetItem(TagTypeLine(r), ui->clbTagTypes);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(checked.contains(r.TypeNum) ? Qt::Checked : Qt::Unchecked);
            item->setData(Qt::UserRole, r.TypeNum);
            item->setData(NameRole, r.Descrip);
        }
    }
    UpdateButtons();
}

void TFrmDeleteTagTypes::UpdateButtons()
{
    ui->btnDelete->setEnabled(ui->clbTagTypes->count() > 0);
}

void TFrmDeleteTagTypes::btnDeleteClick()
{
    QList<int> rows; // the checked lines, last first
    // Going from the last row up means takeItem never shifts a row still to be deleted: ticked
    // rows 1 and 4 give {4, 1}, and removing row 4 leaves row 1 in place.
    for (int i = ui->clbTagTypes->count() - 1; i >= 0; --i)
        if (ui->clbTagTypes->item(i)->checkState() == Qt::Checked)
            rows << i;
    if (rows.isEmpty())
        return;

    // Tag types still named elsewhere go only when the user agrees (one question for all).
    QStringList usedTexts;
    QSet<int> usedRows;
    for (int row : std::as_const(rows)) {
        const QListWidgetItem *item = ui->clbTagTypes->item(row);
        TTagTypeUses uses;
        QSqlError error;
        if (!CountTagTypeUses(item->data(Qt::UserRole).toString(), uses, &error)) {
            // A failed count stops the whole delete before anything is removed.
            ReportAccessFailure(this, error);
            return;
        }
        if (uses.any()) {
            // Prepending undoes the bottom-up walk, so the question lists the used types in screen
            // order.
            usedTexts.prepend(TagTypeUsesText(item->data(NameRole).toString(), uses));
            usedRows.insert(row);
        }
    }
    if (!usedTexts.isEmpty() && YesNoMessage(this, TagTypeUsesQuestion(usedTexts)) != mrYes) {
        // Answering No keeps only the used types; the unused ticked ones are still deleted.
        rows.removeIf([&](int row) { return usedRows.contains(row); }); // these stay, still ticked
        if (rows.isEmpty())
            return;
    }

    TarvoLogWriteLn("The Following Tag Types were REMOVED from Tag Types Table:");
    for (int row : std::as_const(rows)) {
        QListWidgetItem *item = ui->clbTagTypes->item(row);
        QSqlError error;
        // Each type is deleted and committed alone; on a failure the open change is rolled back
        // and the loop stops, so types already done stay deleted and off the list, while this one
        // and those above it stay ticked.
        bool ok = DmdTarvoData->execSql("Delete From TAG_TYPES Where FTYPNMBR = :FTYPNMBR",
                                        {{"FTYPNMBR", item->data(Qt::UserRole).toString()}}, &error);
        if (ok && !DmdTarvoData->hardCommit()) {
            ok = false;
            error = DmdTarvoData->database().lastError();
        }
        if (!ok) {
            DmdTarvoData->rollback();
            ReportAccessFailure(this, error);
            break;
        }
        TarvoLogWriteLn("  " + item->text());
        delete ui->clbTagTypes->takeItem(row);
    }
    UpdateButtons();
}
