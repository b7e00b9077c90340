#pragma once
// A workbook that keeps its sheets between saves, as a form's spreadsheet writer does: its
// sheets can be cleared, renamed and added to, and each save writes the whole workbook
// afresh. A save goes to a temporary file beside the target and replaces the target only
// once complete, so a failed save leaves no half-written file.

#include "platform/xlsx/Sheet.h"

#include <QString>

#include <memory>
#include <vector>

namespace vorna::xlsx {

class Workbook
{
public:
    /// One empty sheet, "Sheet1".
    Workbook();

    int sheetCount() const { return int(m_sheets.size()); }
    /// References stay valid while the workbook lives.
    Sheet &sheet(int index) { return *m_sheets.at(size_t(index)); }
    const Sheet &sheet(int index) const { return *m_sheets.at(size_t(index)); }
    /// Appends an empty sheet named "Sheet<n>" with the first n no sheet uses.
    Sheet &addSheet();

    const QString &fileName() const { return m_fileName; }
    void setFileName(const QString &path) { m_fileName = path; }

    /// Writes the workbook to fileName(), replacing any file there. Throws XlsxError with
    /// the path and the reason.
    void save() const;
    void saveAs(const QString &path) const;

private:
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    QString m_fileName;
};

} // namespace vorna::xlsx
