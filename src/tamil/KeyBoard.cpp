/*
 * Turns typed Latin keys into TAM glyphs in a box, keeping its memory between keys in the single
 * shared g_state. TransliterateKey tries, in order, the "^" sequences, the pass-through keys, the
 * same consonant key typed again, a nasal followed by its stop, and a vowel key after an open
 * consonant; any other key goes to plainKey. The rewriting rules delete the glyph before the caret
 * and write new ones, so they rely on that glyph being what the keyboard last wrote.
 * clearOpenConsonant drops that reliance.
 */
#include "tamil/KeyBoard.h"

#include "platform/Ansi.h"
#include "tamil/GlyphTables.h"

#include <QLineEdit>
#include <array>
#include <string_view>

namespace orvo::tamil {

namespace {

constexpr qint16 kEnter = 13, kBackspace = 8, kSpace = 32, kTab = 9;

// The vowel keys, the pulli "f" last.
constexpr std::string_view kVowelKeys = "aqswdegtrcxzf";

// Keys that write their own character, except "^" (the sign prefix) and "7" to "0" after it.
constexpr std::string_view kDigitsAndSymbols = "`~1!2@3#4$5%6^7&8*9(0)-_=+\\|";
// After "^", these keys give consecutive glyphs from kFirstPrefixedDigit: "7" gives 145, "9" gives
// 147 and "0" gives 148.
constexpr std::string_view kPrefixedDigits = "7890";
constexpr Glyph kFirstPrefixedDigit = 145;

// Every other key: up to two glyphs, and the glyphs after "^". 0 ends a list.
struct KeyGlyphs {
    char key;
    std::array<Glyph, 2> plain;
    std::array<Glyph, 2> prefixed;
};

// E.g. 's' writes the independent i (222), but after "^" it writes the lone i sign (164). 'f' has
// no plain glyph, so it writes nothing unless "^" came first.
constexpr std::array<KeyGlyphs, 37> kKeyTable = {{
    {'a', {220}, {220}},      {'q', {221}, {163}},      {'s', {222}, {164}},   {'w', {223}, {166}},
    {'d', {224}, {167}},      {'e', {225}, {168}},      {'g', {226}, {170}},   {'t', {227}, {171}},
    {'r', {228}, {172}},      {'c', {229}, {169}},      {'x', {230}, {230}},   {'z', {229, 247}, {229, 247}},
    {'f', {}, {149}},         {',', {44}, {44}},        {'.', {46}, {46}},     {'<', {60}, {60}},
    {'>', {62}, {62}},        {'?', {63}, {63}},        {'Y', {255}, {255}},   {'A', {150}, {150}},
    {'S', {173}, {32}},       {'D', {151}, {151}},      {'F', {231}, {231}},   {'Z', {115}, {115}},
    {'X', {116}, {116}},      {'C', {117}, {117}},      {'V', {208}, {208}},   {'B', {209}, {209}},
    {'K', {34}, {34}},        {'L', {58}, {58}},        {':', {59}, {59}},     {'"', {39}, {39}},
    {'M', {47}, {47}},        {'O', {91}, {91}},        {'P', {93}, {93}},     {'{', {123}, {123}},
    {'}', {125}, {125}},
}};

// A nasal as the last consonant followed by the stop key of its class.
struct NasalRow {
    Glyph nasal;
    char stopKey;
    Glyph deadNasal;
    Glyph stop;
};

// E.g. with nga (233) open, "h" makes nga dead (131) and writes ka (232) after it.
constexpr std::array<NasalRow, 6> kNasalTable = {{
    {233, 'h', 131, 232},
    {235, '[', 133, 234},
    {237, 'o', 135, 236},
    {239, 'l', 137, 238},
    {241, 'j', 139, 240},
    {249, 'u', 161, 248},
}};

KeyBoardState g_state;

QString glyphs(std::initializer_list<int> codes)
{
    return platform::ansiString(codes);
}

QString glyphList(const std::array<Glyph, 2>& list)
{
    QString text;
    // A one-element initializer such as {221} leaves the second slot 0, so one glyph is written;
    // {} writes none.
    for (Glyph g : list) {
        if (g == 0)
            break;
        text += platform::ansiChar(g);
    }
    return text;
}

bool contains(std::string_view keys, QChar key)
{
    return key.unicode() < 128 && keys.find(char(key.unicode())) != std::string_view::npos;
}

const KeyGlyphs* keyGlyphs(QChar key)
{
    for (const KeyGlyphs& row : kKeyTable) {
        if (QChar(row.key) == key)
            return &row;
    }
    return nullptr;
}

const ConsonantRow* consonantOfKey(QChar key)
{
    return key.unicode() < 128 ? consonantByKey(char(key.unicode())) : nullptr;
}

bool isTamFont(const KeyTarget& control)
{
    const std::optional<QString> name = control.fontName();
    // The first three letters of the family are compared case-insensitively; a box with no font
    // name counts as TAM too.
    return !name || name->left(3).toUpper() == QLatin1String("TAM");
}

// The same consonant key again: dead consonant then consonant, alternating as the key repeats.
void doubledKey(KeyTarget& box, KeyBoardState& s, const ConsonantRow& row)
{
    // Repeating 'k' (ma, 241): the first press writes 241. The second replaces it with 139 241 and
    // sets PendingDead to 139. The third appends 241, and the fourth again turns the last 241 into
    // 139 241. LastConsonantKey and ConsonantOpen are left alone.
    if (s.PendingDead == row.dead) {
        box.insertText(platform::ansiString({row.consonant}));
        s.PendingDead = s.LastConsonant;
    } else {
        box.deleteBeforeCaret();
        box.insertText(glyphs({row.dead, row.consonant}));
        s.PendingDead = row.dead;
    }
    s.LastConsonant = row.consonant;
}

// A match needs LastConsonant to still be the nasal; plainKey zeroes it for any non-consonant key,
// and composing a vowel zeroes it too.
const NasalRow* nasalRow(qint16 lastConsonant, QChar key)
{
    for (const NasalRow& row : kNasalTable) {
        if (row.nasal == lastConsonant && QChar(row.stopKey) == key)
            return &row;
    }
    return nullptr;
}

void nasalAndStop(KeyTarget& box, KeyBoardState& s, const NasalRow& row, qint16 oldPending, QChar key)
{
    // Equal means the doubled-key rule has just written the dead nasal, so only the stop is
    // appended and its key is recorded for doubling. Otherwise the open nasal is replaced by the
    // dead nasal plus the stop. ConsonantOpen is untouched, so a vowel key next composes with the
    // stop.
    if (oldPending == row.deadNasal) {
        box.insertText(platform::ansiString({row.stop}));
        s.LastConsonantKey = qint16(key.unicode());
    } else {
        box.deleteBeforeCaret();
        box.insertText(glyphs({row.deadNasal, row.stop}));
        s.LastConsonantKey = 0;
    }
    s.LastConsonant = row.stop;
    s.SignPrefix = false;
}

// The open consonant k takes the vowel of key.
void composeVowel(KeyTarget& box, const ConsonantRow& k, QChar key)
{
    // Grantha rows have no u or uu ligature, so those signs are appended after the consonant
    // instead of replacing it.
    const bool grantha = isGrantha(k.consonant);
    const auto rewrite = [&box](const QString& text) {
        box.deleteBeforeCaret();
        box.insertText(text);
    };
    switch (key.unicode()) {
    case 'a': break;
    case 'q': box.insertText(glyphs({kSignAa})); break;
    case 's': rewrite(glyphs({k.withI})); break;
    case 'w': rewrite(glyphs({k.withIi})); break;
    case 'd':
        if (grantha)
            box.insertText(glyphs({kSignU}));
        else
            rewrite(glyphs({k.withU}));
        break;
    case 'e':
        if (grantha)
            box.insertText(glyphs({kSignUu}));
        else
            rewrite(glyphs({k.withUu}));
        break;
    // The sign goes first, in visual order: ka (232) then "g" becomes 170 232.
    case 'g': rewrite(glyphs({kSignE, k.consonant})); break;
    case 't': rewrite(glyphs({kSignEe, k.consonant})); break;
    case 'r': rewrite(glyphs({kSignAi, k.consonant})); break;
    // o and oo surround the consonant: ka then "c" gives 170 232 163. For au, "z" ends with 247
    // instead.
    case 'c': rewrite(glyphs({kSignE, k.consonant, kSignAa})); break;
    case 'x': rewrite(glyphs({kSignEe, k.consonant, kSignAa})); break;
    case 'z': rewrite(glyphs({kSignE, k.consonant, kAuLengthMark})); break;
    case 'f': rewrite(glyphs({k.dead})); break;
    default: break;
    }
}

void digitOrSymbol(KeyTarget& box, KeyBoardState& s, QChar key)
{
    const qsizetype digit = kPrefixedDigits.find(char(key.unicode()));
    // The first "^" only arms the prefix; a second one writes a literal caret and disarms it.
    if (key == QLatin1Char('^')) {
        if (s.SignPrefix) {
            box.insertText(QStringLiteral("^"));
            s.SignPrefix = false;
        } else {
            s.SignPrefix = true;
        }
    } else if (digit != qsizetype(std::string_view::npos) && s.SignPrefix) {
        box.insertText(platform::ansiString({kFirstPrefixedDigit + int(digit)}));
        s.SignPrefix = false;
    } else {
        box.insertText(QString(key));
    }
    s.LastConsonantKey = 0;
}

void plainKey(KeyTarget& box, KeyBoardState& s, QChar key)
{
    if (contains(kDigitsAndSymbols, key)) {
        digitOrSymbol(box, s, key);
    } else if (const ConsonantRow* row = consonantOfKey(key)) {
        box.insertText(platform::ansiString({row->consonant}));
        s.LastConsonant = row->consonant;
        s.LastConsonantKey = qint16(key.unicode());
    } else if (const KeyGlyphs* row = keyGlyphs(key)) {
        // SignPrefix picks the column: "^" then "q" gives the lone aa sign 163.
        const QString text = glyphList(s.SignPrefix ? row->prefixed : row->plain);
        if (!text.isEmpty())
            box.insertText(text);
        s.LastConsonantKey = 0;
    }
    // A key in no table writes nothing and is swallowed.

    if (consonantOfKey(key)) {
        s.ConsonantOpen = true;
        s.SignPrefix = false;
    } else {
        // Any other key closes the consonant; only "^" keeps the prefix it may have just set.
        s.LastConsonant = 0;
        s.ConsonantOpen = false;
        if (key != QLatin1Char('^'))
            s.SignPrefix = false;
    }
}

} // namespace

std::optional<QString> LineEditTarget::fontName() const
{
    return edit_->font().family();
}

void LineEditTarget::insertText(const QString& text)
{
    edit_->insert(text);
}

void LineEditTarget::deleteBeforeCaret()
{
    edit_->backspace();
}

KeyBoardState& keyBoardState()
{
    return g_state;
}

void clearOpenConsonant()
{
    g_state.LastConsonant = 0;
    g_state.SignPrefix = false;
    g_state.ConsonantOpen = false;
    g_state.LastConsonantKey = 0;
}

void resetKeyBoard()
{
    g_state = KeyBoardState();
}

qint16 TransliterateKey(KeyTarget& control, qint16 keyCode)
{
    if (!isTamFont(control))
        return keyCode;
    KeyBoardState& s = g_state;
    const QChar key{char16_t(quint16(keyCode))};

    // Sequences after "^" and back to it.
    const bool armed = s.PreviousKey == QLatin1String("^") && s.SignPrefix;
    // These keys return a glyph code for the box to insert itself, leaving SignPrefix set.
    if (armed && key == QLatin1Char('S')) {
        s.PreviousKey = QStringLiteral("S");
        return 160;
    }
    if (armed && key == QLatin1Char('f')) {
        s.PreviousKey = QStringLiteral("f");
        return 162;
    }
    if (armed && key == QLatin1Char('.')) {
        s.PreviousKey = QStringLiteral(".");
        return 183;
    }
    // A "^" right after "S" or "." re-arms at once, so "^S^." gives 160 then 183. After "f", a "^"
    // takes the plain path and writes a literal caret.
    if (key == QLatin1Char('^') && (s.PreviousKey == QLatin1String(".") || s.PreviousKey == QLatin1String("S"))) {
        s.PreviousKey = QStringLiteral("^");
        s.SignPrefix = true;
        return 0;
    }

    // Closing here stops a later vowel key from rewriting a character the box itself changed.
    if (keyCode == kEnter || keyCode == kBackspace || keyCode == kSpace || keyCode == kTab) {
        clearOpenConsonant();
        return keyCode;
    }

    // LastConsonantKey is set only by consonant keys and nasalAndStop, so this fires when the same
    // consonant key is typed again.
    if (keyCode == s.LastConsonantKey && !s.SignPrefix) {
        if (const ConsonantRow* row = consonantOfKey(key))
            doubledKey(control, s, *row);
        s.SignPrefix = false;
        return 0;
    }

    // Every key past here clears PendingDead, so the doubled-key alternation only spans
    // consecutive repeats; nasalAndStop still gets the old value.
    const qint16 oldPending = s.PendingDead;
    s.PendingDead = 0;

    if (const NasalRow* row = nasalRow(s.LastConsonant, key)) {
        nasalAndStop(control, s, *row, oldPending, key);
        return 0;
    }

    const ConsonantRow* open = s.ConsonantOpen ? consonantByGlyph(s.LastConsonant) : nullptr;
    if (open && contains(kVowelKeys, key)) {
        // The consonant closes, so another vowel key writes an independent vowel: "h" "q" "q"
        // gives 232 163 221.
        s.ConsonantOpen = false;
        s.SignPrefix = false;
        composeVowel(control, *open, key);
        s.LastConsonant = 0;
        s.LastConsonantKey = 0;
    } else {
        plainKey(control, s, key);
    }

    s.PreviousKey = QString(key);
    return 0;
}

QString glyphsOfKey(char key)
{
    class Scratch : public KeyTarget {
    public:
        std::optional<QString> fontName() const override { return std::nullopt; }
        void insertText(const QString& t) override { text += t; }
        void deleteBeforeCaret() override { text.chop(1); }
        QString text;
    } box;
    // Fresh state makes the key act as in an empty box; the saved state is restored afterwards.
    const KeyBoardState saved = g_state;
    g_state = KeyBoardState();
    const qint16 back = TransliterateKey(box, qint16(uchar(key)));
    if (back != 0)
        box.insertText(QString(platform::ansiChar(uchar(back))));
    g_state = saved;
    return box.text;
}

} // namespace orvo::tamil
