#pragma once

#include <QKeyEvent>

namespace orvo::platform {

// Key codes and shift states as the handlers test them: letters are their upper-case ASCII code,
// F1 = 112 …, Esc = 27; shift state 1 = Shift, 2 = Ctrl, 4 = Alt, added together.
enum KeyCode : int {
    kKeyBackspace = 8, kKeyTab = 9, kKeyReturn = 13, kKeyEscape = 27, kKeyPageUp = 33, kKeyPageDown = 34,
    kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyDelete = 46,
    kKeyF1 = 112, kKeyF2 = 113, kKeyF3 = 114, kKeyF8 = 119,
};
enum ShiftState : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

int keyCode(const QKeyEvent& event);
int shiftState(Qt::KeyboardModifiers modifiers);

// The shift state of a key event; a modifier key counts as pressed with its own modifier, whatever
// the platform reports for it. The release of any other key gives the state in force when that key
// went down: a typist who lets go of Alt before the letter has still pressed Alt+letter. That needs
// rememberKeyDowns(); a release whose key-down was not seen gives its own state.
int shiftState(const QKeyEvent& event);

// Starts remembering, application-wide, the shift state of every key as it goes down (once).
void rememberKeyDowns();

// The keys that move through a search box's list.
bool isNavigationKey(int keyCode);

// Tab or Shift+Tab: the window moves the focus with them; a control's key handler never sees them.
bool isFocusKey(const QKeyEvent& event);

} // namespace orvo::platform
