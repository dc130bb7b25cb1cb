#pragma once
// What a reader of a printed report would see as a fault: a text that does not stay inside the
// cell the layout gave it (cut at its edge, or running into what is beside or below it), a cell
// off the printable page, and two texts drawn over each other. Read from the layout the report
// layer recorded while it drew the pages.

#include "core/TarvoReport.h"

#include <QStringList>
#include <algorithm>
#include <vector>

// One line per fault, "page N: ...", in page order; empty when every text stands alone.
inline QStringList ReportLayoutFaults(const TReport &Report)
{
    // Half a dot at the printer's resolution: texts that only touch do not overlap.
    constexpr double Slack = 0.5;
    const QRectF page(QPointF(0, 0), Report.PageSize());
    const auto inside = [](const QRectF &outer, const QRectF &inner) {
        return inner.left() >= outer.left() - Slack && inner.right() <= outer.right() + Slack &&
               inner.top() >= outer.top() - Slack && inner.bottom() <= outer.bottom() + Slack;
    };
    const auto show = [](const QRectF &r) {
        return QStringLiteral("[%1,%2 %3x%4]")
            .arg(r.left(), 0, 'f', 0)
            .arg(r.top(), 0, 'f', 0)
            .arg(r.width(), 0, 'f', 0)
            .arg(r.height(), 0, 'f', 0);
    };
    QStringList faults;
    const QList<QList<TReportText>> &pages = Report.PageLayout();
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const QString where = QStringLiteral("page %1: ").arg(n + 1);
        const QList<TReportText> &texts = pages[n];
        for (const TReportText &t : texts) {
            if (!inside(t.Cell, t.Rect))
                faults << where + QStringLiteral("\"%1\" drawn at %2 outside its cell %3")
                                      .arg(t.Text, show(t.Rect), show(t.Cell));
            if (!inside(page, t.Cell))
                faults << where + QStringLiteral("\"%1\" has its cell %2 off the page %3")
                                      .arg(t.Text, show(t.Cell), show(page));
        }
        std::vector<const TReportText *> byTop;
        for (const TReportText &t : texts)
            byTop.push_back(&t);
        std::sort(byTop.begin(), byTop.end(),
                  [](const TReportText *a, const TReportText *b) { return a->Rect.top() < b->Rect.top(); });
        for (size_t i = 0; i < byTop.size(); ++i) {
            const QRectF &a = byTop[i]->Rect;
            for (size_t j = i + 1; j < byTop.size() && byTop[j]->Rect.top() < a.bottom() - Slack; ++j) {
                const QRectF &b = byTop[j]->Rect;
                if (std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > Slack)
                    faults << where + QStringLiteral("\"%1\" %2 and \"%3\" %4 overlap")
                                          .arg(byTop[i]->Text, show(a), byTop[j]->Text, show(b));
            }
        }
    }
    return faults;
}
