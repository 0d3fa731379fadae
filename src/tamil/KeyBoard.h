#pragma once

#include <QString>
#include <optional>

class QLineEdit;

// The Tamil keyboard: Latin keys typed by the Tamil99 assignment become TAM glyphs in a box. A consonant
// stays open until the next key, which may still rewrite it (vowel sign, doubled consonant, nasal + stop).
namespace orvo::tamil {

// The box the keyboard writes into.
class KeyTarget {
public:
    virtual ~KeyTarget() = default;
    // The box's font name; nullopt when the box has none, which counts as a Tamil box.
    virtual std::optional<QString> fontName() const = 0;
    // Replaces the selection, or inserts at the caret; the caret ends after the text.
    virtual void insertText(const QString& text) = 0;
    // Removes the one character before the caret (or the selection), as Backspace does.
    virtual void deleteBeforeCaret() = 0;
};

// A line edit as the box, e.g. the editor of the Tamil search combo box.
class LineEditTarget : public KeyTarget {
public:
    explicit LineEditTarget(QLineEdit* edit) : edit_(edit) {}
    std::optional<QString> fontName() const override;
    void insertText(const QString& text) override;
    void deleteBeforeCaret() override;

private:
    QLineEdit* edit_;
};

// The keyboard's memory between keys; one set for the whole program.
struct KeyBoardState {
    qint16 LastConsonant = 0;      // glyph of the consonant a vowel key may still change; 0 = none
    bool ConsonantOpen = false;    // a vowel key now composes with LastConsonant
    qint16 LastConsonantKey = 0;   // key that wrote LastConsonant, to notice it typed twice; 0 = none
    bool SignPrefix = false;       // after "^": the next vowel key gives its sign alone
    qint16 PendingDead = 0;        // what the doubled-key rule wrote last: dead consonant, consonant or 0
    QString PreviousKey;           // the key last handled by a plain key or a prefix sequence
};

KeyBoardState& keyBoardState();

// Forgets the open consonant: the text before the caret may no longer be what the keyboard wrote.
void clearOpenConsonant();

// Back to the state of a fresh start.
void resetKeyBoard();

// Handles one typed character (its ANSI code) for control: writes the glyphs into the box and returns
// the code the box is still to insert itself (0 = nothing). A box whose font is not a TAM font gets every
// key back unchanged. Enter, Backspace, Space and Tab come back unchanged and close the open consonant.
qint16 TransliterateKey(KeyTarget& control, qint16 keyCode);

// The glyphs one key writes into an empty Tamil box (for the keyboard layout picture); the keyboard's
// state is left as it was.
QString glyphsOfKey(char key);

} // namespace orvo::tamil
