// The numeric edit fed keys: whatever is typed (a minus sign may end up behind a digit,
// where reading ignores it), the edit keeps to its characters and reads as a finite number.
#include "fuzz/FuzzSupport.h"
#include "platform/ui/controls/NumEdit.h"

#include <QKeyEvent>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// One row of the table below: the loop copies all three fields into a QKeyEvent, so the text has
// to be what a keyboard sends with that key.
struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

// An input byte picks a row by its remainder over the 18 rows: 20 gives row 2, the "5". Adding or
// reordering rows changes what a saved input types.
constexpr Key kKeys[] = {
    {Qt::Key_0, Qt::NoModifier, "0"},   {Qt::Key_1, Qt::NoModifier, "1"},
    {Qt::Key_5, Qt::NoModifier, "5"},   {Qt::Key_9, Qt::NoModifier, "9"},
    {Qt::Key_Comma, Qt::NoModifier, ","}, {Qt::Key_Period, Qt::NoModifier, "."},
    {Qt::Key_Minus, Qt::NoModifier, "-"}, {Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {Qt::Key_Delete, Qt::NoModifier, ""}, {Qt::Key_Left, Qt::NoModifier, ""},
    {Qt::Key_Right, Qt::NoModifier, ""}, {Qt::Key_Home, Qt::NoModifier, ""},
    {Qt::Key_End, Qt::NoModifier, ""},   {Qt::Key_A, Qt::ControlModifier, "\x01"},
    {Qt::Key_X, Qt::ControlModifier, "\x18"}, {Qt::Key_V, Qt::ControlModifier, "\x16"},
    {Qt::Key_C, Qt::ControlModifier, "\x03"}, {Qt::Key_Z, Qt::NoModifier, "z"},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    // Byte 0 sets the decimals, so an empty input has nothing to try.
    if (size < 1)
        return 0;
    // An empty text passes too; a period or a letter left in the edit does not.
    static const QRegularExpression allowed(QStringLiteral("^[-0-9,]*$"));
    vorna::ui::controls::TNumEdit edit;
    // Gives 0 to 4 decimals: a byte of 7 gives 2.
    edit.setDecimals(data[0] % 5);
    edit.show();
    edit.setFocus();
    for (size_t i = 1; i < size; ++i) {
        const Key &k = kKeys[data[i] % (sizeof kKeys / sizeof kKeys[0])];
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
        // sendEvent returns once the edit has handled the key, so the checks below see its effect.
        QCoreApplication::sendEvent(&edit, &press);
        if (!allowed.match(edit.text()).hasMatch() || !std::isfinite(edit.value())) {
            std::fprintf(stderr, "after key %d of %zu (%s, modifiers %x): text \"%s\"\n", int(i), size - 1,
                         k.text, unsigned(k.modifiers), edit.text().toUtf8().constData());
            std::abort();
        }
    }
    return 0;
}
