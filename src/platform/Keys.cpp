#include "platform/Keys.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace orvo::platform {

namespace {

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
        || key == Qt::Key_AltGr;
}

// A key by its place on the keyboard where the platform says it, else by its Qt key.
quint64 keyIdentity(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? (quint64(1) << 32) | event.nativeScanCode() : quint64(uint(event.key()));
}

int ownShiftState(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers();
    switch (event.key()) {
    case Qt::Key_Shift: modifiers |= Qt::ShiftModifier; break;
    case Qt::Key_Control: modifiers |= Qt::ControlModifier; break;
    case Qt::Key_Alt: modifiers |= Qt::AltModifier; break;
    default: break;
    }
    return shiftState(modifiers);
}

// The shift state each key had when it last went down. Seen before any widget or its filters.
class KeyDownMemory : public QObject {
public:
    using QObject::QObject;
    QHash<quint64, int> states;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            states.insert(keyIdentity(*key), ownShiftState(*key));
        }
        return false;
    }
};

QPointer<KeyDownMemory> memory;

} // namespace

void rememberKeyDowns()
{
    if (memory || !QCoreApplication::instance())
        return;
    memory = new KeyDownMemory(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(memory);
}

int keyCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return kKeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return kKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyReturn;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Delete: return kKeyDelete;
    case Qt::Key_Space: return ' ';
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

int shiftState(Qt::KeyboardModifiers modifiers)
{
    int state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= kShiftMask;
    if (modifiers & Qt::ControlModifier)
        state |= kCtrlMask;
    if (modifiers & Qt::AltModifier)
        state |= kAltMask;
    return state;
}

int shiftState(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease && memory && !isModifierKey(event.key())) {
        const auto down = memory->states.constFind(keyIdentity(event));
        if (down != memory->states.cend())
            return *down;
    }
    return ownShiftState(event);
}

bool isNavigationKey(int keyCode)
{
    return keyCode == kKeyDown || keyCode == kKeyUp || keyCode == kKeyPageUp || keyCode == kKeyPageDown;
}

bool isFocusKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace orvo::platform
