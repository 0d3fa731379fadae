#pragma once

class QComboBox;

namespace orvo::frame {

class MainWindow;

// What a screen reader is given beyond Qt's own: every label, the message box's buttons and the boxes
// marked below read as Unicode Tamil wherever they are drawn in the TAM font (the entry view and the
// picture buttons bring their own, in platform/). Installed once, by the first main window or message
// box.
void installAccessibleInterfaces();

// Marks a search box, before its editor is made: the text of both reads as Unicode while it is drawn in
// the TAM font, and the box's accessible name is the one set on it (Qt's own combo box gives its text as
// its name).
void markSearchBox(QComboBox* box);

// Gives every control of the main window its accessible name and description in the interface
// language (Unicode in either), and the entry view's context menu its captions.
void nameControls(MainWindow& window, bool tamil);

} // namespace orvo::frame
