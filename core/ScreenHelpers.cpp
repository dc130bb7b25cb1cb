/*
 * Hides the combo entries a predicate picks by disabling their model items and hiding their rows
 * in the pop-up.
 */
#include "ScreenHelpers.h"

#include <QComboBox>
#include <QListView>
#include <QStandardItemModel>

void HideComboItems(QComboBox *Combo, const std::function<bool(int)> &Hidden)
{
    auto *model = qobject_cast<QStandardItemModel *>(Combo->model());
    auto *view = qobject_cast<QListView *>(Combo->view());
    for (int i = 0; i < Combo->count(); ++i) {
        if (!Hidden(i))
            continue;
        // Either step is skipped when the combo uses a non-standard model or view.
        if (model)
            if (QStandardItem *item = model->item(i))
                item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        if (view)
            view->setRowHidden(i, true);
    }
}
