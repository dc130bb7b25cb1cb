/*
 * Runs the attachment panel of the manual entry screen: the attachment type (none, one sketch or
 * up to two photos), chosen through a button group, and two picture slots with their labels. The
 * working copies m_pict and m_label are compared with the copies LoadPicsToComponents takes
 * (m_loaded, m_loadedLabel) to tell whether pictures changed, and FillSaveRequest turns the
 * working copies into stored pictures and file names. The type lives in the shared VAttType, which
 * SetType keeps to P, S or N and which also sets the slot titles. Each change of type or picture
 * by the user ends with the host's Changed; the host also supplies the account, the management ID
 * and whether the record can be changed.
 */
#include "EntryAttachments.h"

#include "ManualApplications.h"
#include "accounts/Accounts.h"
#include "core/PictureCodec.h"
#include "core/TarvoMessages.h"
#include "core/TarvoUtils.h"
#include "rules/ApplicationState.h"
#include "rules/Identifiers.h"
#include "ui_ManualApplicationsForm.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QImageReader>
#include <utility>

namespace {

// The button ids match the order of AttTypes, so SetType finds a button with indexOf and
// SelectTypeClick maps an id back with value.
enum { TypeNone = 0, TypePhotos = 1, TypeSketch = 2 }; // the index in AttTypes

// The extension a label keeps: its last four characters.
QString LabelExtension(const QString &Label)
{
    return Label.trimmed().right(4);
}

} // namespace

TEntryAttachments::TEntryAttachments(QWidget *Screen, Ui::TFrmManualApps *Ui, THost Host)
    : QObject(Screen), m_screen(Screen), ui(Ui), m_host(std::move(Host))
{
    // idClicked then passes the type index straight to SelectTypeClick.
    m_type = new QButtonGroup(this);
    m_type->addButton(ui->rbtNone, TypeNone);
    m_type->addButton(ui->rbtPhotos, TypePhotos);
    m_type->addButton(ui->rbtSketch, TypeSketch);
    connect(m_type, &QButtonGroup::idClicked, this, &TEntryAttachments::SelectTypeClick);
    connect(ui->btnAttachOne, &QPushButton::clicked, this, [this] { AttachClick(1); });
    connect(ui->btnAttachTwo, &QPushButton::clicked, this, [this] { AttachClick(2); });
    connect(ui->btnRemoveOne, &QPushButton::clicked, this, [this] { RemoveClick(1); });
    connect(ui->btnRemoveTwo, &QPushButton::clicked, this, [this] { RemoveClick(2); });
    connect(ui->btnSwitch, &QPushButton::clicked, this, &TEntryAttachments::SwitchClick);
    connect(ui->btnAttachments, &QPushButton::clicked, this, [this] { ShowPanel(!PanelShown()); });
    connect(ui->btnBack, &QPushButton::clicked, this, [this] { ShowPanel(false); });
    // The panel starts hidden; btnAttachments toggles it.
    ui->gbxAttachments->hide();
    RetranslateTexts();
}

QString TEntryAttachments::DialogTitle()
{
    return tr("Select Files to Attach");
}

QString TEntryAttachments::DialogFilter()
{
    return tr("All (*.gif;*.jpg;*.jpeg;*.bmp;*.png)") +
           QStringLiteral(" (*.gif *.jpg *.jpeg *.bmp *.png);;") + tr("GIF Image (*.gif)") +
           QStringLiteral(" (*.gif);;") + tr("JPEG Image File (*.jpg)") + QStringLiteral(" (*.jpg);;") +
           tr("JPEG Image File (*.jpeg)") + QStringLiteral(" (*.jpeg);;") + tr("Bitmaps (*.bmp)") +
           QStringLiteral(" (*.bmp);;") + tr("Portable Network Graphics (*.png)") +
           QStringLiteral(" (*.png)");
}

void TEntryAttachments::RetranslateTexts()
{
    ui->stxInstructions->setText(
        QStringList{tr("   INSTRUCTIONS"), QStringLiteral("   ------------"),
                    tr("1) You can attach either ONE Sketch or up to TWO Photos."),
                    tr("2) Click on ATTACH to select the file you want to include."),
                    tr("3) Click on REMOVE to delete the attachment selected."),
                    tr("4) DO NOT send TOO MANY attachments through Internet if your "),
                    tr("   communication is slow (ie. DIAL-UP). Send a disk instead.")}
            .join(u'\n'));
    // A sketch uses only the first slot, so only that slot gets a title.
    if (VAttType.trimmed() == u"S") {
        ui->gbxAttachOne->setTitle(tr("Sketch"));
    } else {
        ui->gbxAttachOne->setTitle(tr("Photo # 1 - (LEFT)"));
        ui->gbxAttachTwo->setTitle(tr("Photo # 2 - (RIGHT)"));
    }
}

QString TEntryAttachments::BaseName() const
{
    // Account number cut to AccCodeLength, a dash and the management ID, e.g. "<account>-42";
    // labels and file names add "(slot)" and the extension.
    return m_host.AccountNumber().trimmed().left(AccCodeLength) + u'-' + m_host.MngmtId().trimmed();
}

void TEntryAttachments::LoadPicsToComponents(const QString &AccNmbr, const QString &MngmtId)
{
    for (int i = 0; i < 2; ++i) {
        m_pict[i] = QImage();
        m_label[i].clear();
    }
    const QString type = VAttType.trimmed();
    // P reads two slots, S one, N none; a slot that fails is reported and the next is still read,
    // and a label is kept only for a picture that was read.
    for (int slot = 1; slot <= (type == u"P" ? 2 : type == u"S" ? 1 : 0); ++slot) {
        TDbFailure failure;
        QString name;
        if (!LoadImageFromField(AccNmbr, MngmtId, slot, m_pict[slot - 1], name, &failure))
            ReportDbError(m_screen, failure.Sentence, failure.Error);
        if (!m_pict[slot - 1].isNull())
            m_label[slot - 1] = name;
    }
    // The loaded copies are taken after reading, so PicturesChanged is false right after a load.
    for (int i = 0; i < 2; ++i) {
        m_loaded[i] = m_pict[i];
        m_loadedLabel[i] = m_label[i];
    }
    m_loadedType = type;
    SetType(type);
}

void TEntryAttachments::Clear()
{
    for (int i = 0; i < 2; ++i) {
        m_pict[i] = m_loaded[i] = QImage();
        m_label[i].clear();
        m_loadedLabel[i].clear();
    }
    // The type stays as VAttType holds it; SetType then shows the empty slots for it.
    m_loadedType = VAttType.trimmed();
    SetType(m_loadedType);
}

bool TEntryAttachments::PicturesChanged() const
{
    for (int i = 0; i < 2; ++i)
        if (m_pict[i] != m_loaded[i] || m_label[i] != m_loadedLabel[i])
            return true;
    return false;
}

bool TEntryAttachments::PictNeed() const
{
    const QString type = VAttType.trimmed();
    // True when the type wants pictures but neither slot holds one.
    return (type == u"P" || type == u"S") && m_pict[0].isNull() && m_pict[1].isNull();
}

void TEntryAttachments::FillSaveRequest(TSaveRequest &Request) const
{
    Request.PicturesChanged = PicturesChanged();
    for (int i = 0; i < 2; ++i) {
        TSaveRequest::TSlot &slot = Request.Pictures[i];
        // A slot is changed when its picture or its label differs from the loaded one; an empty
        // slot leaves Stored and FileName empty.
        slot.Changed = m_pict[i] != m_loaded[i] || m_label[i] != m_loadedLabel[i];
        slot.Stored.clear();
        slot.FileName.clear();
        if (m_pict[i].isNull())
            continue;
        const QString ext = LabelExtension(m_label[i]);
        // The name is rebuilt from the current base name and the slot number, keeping only the
        // label's extension, so a picture moved by Switch is saved under its new slot number.
        slot.FileName = BaseName() + u'(' + QString::number(i + 1) + u')' + ext;
        slot.Stored = EncodeStoredPicture(m_pict[i], ext);
    }
}

void TEntryAttachments::ShowPanel(bool Show)
{
    ui->gbxAttachments->setVisible(Show);
    for (QWidget *w : {static_cast<QWidget *>(ui->gbxTransferType), static_cast<QWidget *>(ui->gbxSireDam),
                       static_cast<QWidget *>(ui->gbxRegistry)})
        w->setVisible(!Show);
    // A submitted application's panel is read-only as a whole: the button takes it back.
    ui->btnAttachments->setEnabled(!Show || !m_host.Pending());
    // The panel stands on the sire and dam page; closing it returns to the page it came from.
    if (Show) {
        // The page is kept only when none is kept yet, so a second show does not store the parents
        // page; std::exchange hands it back and resets it to -1.
        if (m_pageBefore < 0)
            m_pageBefore = ui->tabData->currentIndex();
        ui->tabData->setCurrentWidget(ui->pagParents);
        ShowComponents();
    } else if (m_pageBefore >= 0) {
        ui->tabData->setCurrentIndex(std::exchange(m_pageBefore, -1));
    }
}

bool TEntryAttachments::PanelShown() const
{
    return !ui->gbxAttachments->isHidden();
}

void TEntryAttachments::SetType(const QString &Type)
{
    // Anything but P or S becomes N.
    VAttType = Type == u"P" || Type == u"S" ? Type : QStringLiteral("N");
    const int id = static_cast<int>(AttTypes.indexOf(VAttType));
    {
        // SelectTypeClick ignores calls while m_filling is raised.
        TCountedScope quiet(m_filling);
        m_type->button(id)->setChecked(true);
    }
    // N drops both working pictures and S the second; P keeps both. The loaded copies stay, so
    // PicturesChanged sees what was dropped.
    if (VAttType == u"N") {
        m_pict[0] = m_pict[1] = QImage();
        m_label[0].clear();
        m_label[1].clear();
    } else if (VAttType == u"S") {
        m_pict[1] = QImage();
        m_label[1].clear();
    }
    RetranslateTexts();
    ShowComponents();
}

void TEntryAttachments::ShowSlot(int Slot)
{
    QLabel *image = Slot == 1 ? ui->imgAttachOne : ui->imgAttachTwo;
    QLabel *label = Slot == 1 ? ui->lblFileOne : ui->lblFileTwo;
    QPushButton *remove = Slot == 1 ? ui->btnRemoveOne : ui->btnRemoveTwo;
    const QImage &pict = m_pict[Slot - 1];
    const bool holds = !pict.isNull();
    // The picture is scaled to fit the image label's maximum size, keeping its proportions; an
    // empty slot hides image and label and disables Remove.
    image->setPixmap(holds ? QPixmap::fromImage(pict.scaled(image->maximumSize(), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation))
                           : QPixmap());
    image->setVisible(holds);
    label->setText(m_label[Slot - 1]);
    label->setVisible(holds);
    remove->setEnabled(holds);
}

void TEntryAttachments::ShowComponents()
{
    const bool pending = m_host.Pending();
    ShowSlot(1);
    ShowSlot(2);
    const int held = int(!m_pict[0].isNull()) + int(!m_pict[1].isNull());
    // Switch works with one picture, which moves to the other slot, and with two only on a record
    // that can be changed.
    ui->btnSwitch->setEnabled(held == 1 || (held == 2 && pending));
    ui->gbxAttachOne->setVisible(VAttType == u"P" || VAttType == u"S");
    ui->gbxAttachTwo->setVisible(VAttType == u"P");
    for (QWidget *w : {static_cast<QWidget *>(ui->gbxAttachType), static_cast<QWidget *>(ui->gbxAttachOne),
                       static_cast<QWidget *>(ui->gbxAttachTwo)})
        w->setEnabled(pending);
    // Attaching needs a management ID of at least 1, as the labels are built from it.
    const bool key = NumberOfText(m_host.MngmtId()) >= 1;
    ui->btnAttachOne->setEnabled(key);
    ui->btnAttachTwo->setEnabled(key);
}

void TEntryAttachments::SelectTypeClick(int Type)
{
    if (m_filling > 0)
        return;
    // An unknown id falls back to N.
    SetType(AttTypes.value(Type, QStringLiteral("N")));
    m_host.Changed();
}

void TEntryAttachments::AttachClick(int Slot)
{
    if (NumberOfText(m_host.MngmtId()) < 1) {
        InfoMessage(m_screen, tr("Management ID CANNOT BE EMPTY or ZERO! Please Correct..."));
        return;
    }
    const QString file = TarvoOpenFileName(m_screen, DialogTitle(), QString(), DialogFilter());
    if (file.isEmpty())
        return; // cancelled: nothing changes
    QImageReader reader(file);
    // Applies the orientation stored in the file, so photos appear upright.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return; // not a readable picture: ignored
    // The label takes the file's suffix, with ".jpeg" shortened to ".jpg".
    QString ext = u'.' + QFileInfo(file).suffix();
    if (ext.compare(QStringLiteral(".jpeg"), Qt::CaseInsensitive) == 0)
        ext = QStringLiteral(".jpg");
    m_pict[Slot - 1] = NormalisePicture(picture);
    m_label[Slot - 1] = BaseName() + u'(' + QString::number(Slot) + u')' + ext;
    ShowComponents();
    m_host.Changed();
}

void TEntryAttachments::RemoveClick(int Slot)
{
    // With two pictures removing one leaves the other; otherwise removing this picture empties the
    // panel, and the type becomes N.
    const bool both = !m_pict[0].isNull() && !m_pict[1].isNull();
    const QString question =
        both ? tr("Are You Sure you want to Remove this File from Attachments for this Application?")
             : tr("Deleting this file will change this Application to NO ATTACHMENTS. Are You Sure?");
    if (YesNoMessage(m_screen, question) != mrYes)
        return;
    m_pict[Slot - 1] = QImage();
    m_label[Slot - 1].clear();
    if (m_pict[0].isNull() && m_pict[1].isNull())
        SetType(QStringLiteral("N"));
    else
        ShowComponents();
    m_host.Changed();
}

void TEntryAttachments::SwitchClick()
{
    // Pictures and labels move together; Relabel then renumbers the labels to their new slots.
    std::swap(m_pict[0], m_pict[1]);
    std::swap(m_label[0], m_label[1]);
    Relabel();
    m_host.Changed();
}

void TEntryAttachments::Relabel()
{
    // A management ID cleared while typing a new one keeps the pictures: Attach and Save wait
    // for a valid number anyway.
    for (int i = 0; i < 2; ++i)
        m_label[i] = m_pict[i].isNull()
                         ? QString()
                         : BaseName() + u'(' + QString::number(i + 1) + u')' + LabelExtension(m_label[i]);
    ShowComponents();
}
