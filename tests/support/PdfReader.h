#pragma once
// Reads what a PDF file says about itself back through real readers: its information and its
// outline as poppler finds them (pdfinfo, pdftohtml), and whether qpdf finds its structure
// sound (a cross-reference that is wrong is one poppler silently rebuilds).

#include <QMap>
#include <QString>

#include <vector>

namespace pdfread {

/// pdfinfo's fields ("Title", "Author", "Pages", ...), their values as it prints them.
QMap<QString, QString> info(const QString &path);

struct OutlineItem
{
    QString title;
    int page;  // 1-based, the page the item points at
    int level; // 0 outermost
};
/// The outline in order, nested items after their parent (pdftohtml -xml).
std::vector<OutlineItem> outline(const QString &path);

/// What `qpdf --check` finds wrong with the file; empty when it finds nothing.
QString structureProblems(const QString &path);

} // namespace pdfread
