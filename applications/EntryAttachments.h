#pragma once
// The sketch and photo attachments of the manual entry screen: the panel that replaces the
// data groups while it is shown, the type choice, the two picture slots with their file labels,
// Attach, Remove, Switch and Back. The slots hold pictures already drawn on the stored canvas;
// whether they changed is decided by comparing them with what was loaded, so no order of
// Switch, Attach and Remove loses a new picture.

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>

namespace Ui {
class TFrmManualApps;
}
struct TSaveRequest;
class QButtonGroup;
class QWidget;

class TEntryAttachments : public QObject {
    Q_OBJECT

public:
    struct THost {
        std::function<void()> Changed;          // the sire/dam check and the refresh
        std::function<QString()> AccountNumber; // the account chosen on the screen
        std::function<QString()> MngmtId;       // the management ID typed
        std::function<bool()> Pending;          // pending applications are shown
    };

    TEntryAttachments(QWidget *Screen, Ui::TFrmManualApps *Ui, THost Host);

    // A record was shown (LoadPicsToComponents): the type buttons follow VAttType, the unsent
    // pictures of its slots are loaded and become what later changes are compared with.
    void LoadPicsToComponents(const QString &AccNmbr, const QString &MngmtId);
    // A new record: no pictures, type as VAttType.
    void Clear();
    // The slots differ from what was loaded (IsPicDif).
    bool PicturesChanged() const;
    // Photos or Sketch is chosen and no slot holds a picture.
    bool PictNeed() const;
    // The pictures for the save: the stored form of each slot and its file name.
    void FillSaveRequest(TSaveRequest &Request) const;
    // The panel in place of the data groups, or the data groups again.
    void ShowPanel(bool Show);
    bool PanelShown() const;
    // The key changed on the screen (GoddAccApp): labels follow it.
    void Relabel();
    void ShowComponents();
    void RetranslateTexts();

    // What the slots hold (for the screen's tests and the summary).
    QImage Picture(int Slot) const { return m_pict[Slot - 1]; }
    QString Label(int Slot) const { return m_label[Slot - 1]; }

    // The file dialog's title and filter.
    static QString DialogTitle();
    static QString DialogFilter();

private:
    void SelectTypeClick(int Type);
    void AttachClick(int Slot);
    void RemoveClick(int Slot);
    void SwitchClick();
    void SetType(const QString &Type);
    void ShowSlot(int Slot);
    QString BaseName() const;

    QWidget *m_screen;
    Ui::TFrmManualApps *ui;
    THost m_host;
    QButtonGroup *m_type = nullptr;
    int m_pageBefore = -1; // the page of fields the panel was opened from
    QImage m_pict[2];
    QString m_label[2];
    QImage m_loaded[2];
    QString m_loadedLabel[2];
    QString m_loadedType;
    int m_filling = 0;
};
