#pragma once
// Rows for runs on another thread that the test stops where it wants: "Item 0001" onwards in
// the field ITEM; a gate before one row holds the run until the test opens it or the run's
// cancel is asked for, so what the test sees while the run goes on does not depend on timing.
// A row may also fail, as a database read does.

#include "platform/report/DataCursor.h"
#include "platform/report/ReportError.h"
#include "platform/report/RunControl.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace reporttest {

class GatedRows : public vorna::report::DataCursor
{
public:
    explicit GatedRows(int rows)
        : m_rows(rows)
    {
    }

    /// The run stops before reading row (0-based) the first time it gets there. The control
    /// of an earlier run is forgotten: watch() the next one's.
    void closeGateAt(int row)
    {
        const std::lock_guard lock(m_lock);
        m_gateAt = row;
        m_open = false;
        m_waiting = false;
        m_control = nullptr;
    }
    /// The run's cancel also opens the gate.
    void watch(const vorna::report::RunControl &control)
    {
        const std::lock_guard lock(m_lock);
        m_control = &control;
    }
    /// Reading row fails with a ReportError.
    void failAt(int row) { m_failAt = row; }

    /// Blocks until the run waits at the gate.
    void waitForRunAtGate()
    {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return m_waiting; });
    }
    void openGate()
    {
        const std::lock_guard lock(m_lock);
        m_open = true;
        m_changed.notify_all();
    }

    void open() override {}
    void first() override { moveTo(0); }
    void next() override { moveTo(m_row + 1); }
    bool eof() const override { return m_row >= m_rows; }
    int position() const override { return m_row; }
    void setPosition(int position) override { m_row = position; }
    bool hasField(const QString &field) const override
    {
        return field.compare(QLatin1String("ITEM"), Qt::CaseInsensitive) == 0;
    }
    vorna::report::FieldValue value(const QString &) const override
    {
        vorna::report::FieldValue v;
        if (eof())
            return v;
        v.kind = vorna::report::FieldValue::Kind::Text;
        v.text = QStringLiteral("Item %1").arg(m_row + 1, 4, 10, QLatin1Char('0'));
        return v;
    }

private:
    void moveTo(int row)
    {
        if (row == m_failAt)
            throw vorna::report::ReportError(QStringLiteral("Leitura falhou na linha %1").arg(row + 1));
        std::unique_lock lock(m_lock);
        if (row == m_gateAt) {
            m_gateAt = -1; // once
            m_waiting = true;
            m_changed.notify_all();
            // The cancel is seen by polling: RunControl wakes nobody.
            while (!m_open && !(m_control && m_control->cancelRequested()))
                m_changed.wait_for(lock, std::chrono::milliseconds(5));
        }
        m_row = row;
    }

    const int m_rows;
    int m_row = 0;
    int m_failAt = -1;
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_gateAt = -1;
    bool m_open = false;
    bool m_waiting = false;
    const vorna::report::RunControl *m_control = nullptr;
};

} // namespace reporttest
