#include "clips/ClipWords.h"

#include "clips/ClipText.h"
#include "store/Database.h"
#include "store/LookupKey.h"

#include <QMap>
#include <algorithm>
#include <optional>

namespace orvo::clips {

namespace {

QString keyOf(const QString& form)
{
    return store::lookupKey(form).toLower();
}

// The headword as its entry shows it: the first spelling after the entry's opening tag.
QString shownSpelling(const QString& word, const QString& content)
{
    static const QLatin1String head("<HEB>");
    if (!content.startsWith(head))
        return word;
    QString shown = content.mid(head.size(), content.indexOf(u'<', head.size()) - head.size());
    shown = shown.section(QStringLiteral(", "), 0, 0).trimmed();
    if (shown.endsWith(u','))
        shown.chop(1);
    return shown.isEmpty() ? word : shown;
}

// A frequent word's spelling among the headword's: as the list spells it, else in lower case, else the
// first (UFO).
QString bestSpelling(const QStringList& spellings, const QString& word)
{
    if (spellings.contains(word))
        return word;
    for (const QString& s : spellings) {
        if (s == s.toLower())
            return s;
    }
    return spellings.front();
}

class KeyClaims {
public:
    void claim(const QString& key, const QString& form)
    {
        if (key.isEmpty())
            return;
        const auto it = forms_.find(key);
        if (it == forms_.end()) {
            forms_.insert(key, form);
            order_ << key;
        } else if (!plain(*it, key) && plain(form, key)) {
            *it = form;
        }
    }
    // Claims that only fill keys nobody has.
    void claimFree(const QString& key, const QString& form)
    {
        if (!key.isEmpty() && !forms_.contains(key)) {
            forms_.insert(key, form);
            order_ << key;
        }
    }
    const QStringList& keys() const { return order_; }
    const QString& formOf(const QString& key) const { return *forms_.constFind(key); }

private:
    static bool plain(const QString& form, const QString& key) { return form.compare(key, Qt::CaseInsensitive) == 0; }
    QHash<QString, QString> forms_;
    QStringList order_;
};

} // namespace

DictionaryWords readDictionaryWords(const store::Database& db)
{
    DictionaryWords words;
    store::Recordset rows = db.openRecordset(QStringLiteral("select Word, Content from Words"), {}, store::dbOpenSnapshot);
    for (; !rows.eof(); rows.moveNext()) {
        const QString shown = shownSpelling(rows.field(0).toString(), rows.field(1).toString());
        QStringList& spellings = words.headwords[keyOf(shown)];
        if (!spellings.contains(shown))
            spellings << shown;
    }
    rows.close();
    store::Recordset forms = db.openRecordset(QStringLiteral("select SubWord from SubWords"), {}, store::dbOpenSnapshot);
    for (; !forms.eof(); forms.moveNext())
        words.forms.insert(keyOf(forms.field(0).toString()));
    forms.close();
    return words;
}

QList<ClipRequest> chooseClips(const DictionaryWords& words, const QStringList& frequent, const QStringList& everyday,
                            ClipSet set)
{
    KeyClaims claims;
    for (const QString& word : frequent) {
        const QString key = keyOf(word);
        if (const auto head = words.headwords.constFind(key); head != words.headwords.cend())
            claims.claim(key, bestSpelling(*head, word));
        else if (words.forms.contains(key))
            claims.claim(key, word.toLower());
    }
    for (const QString& headword : everyday)
        claims.claim(keyOf(headword), headword);
    if (set == ClipSet::All) {
        for (auto head = words.headwords.cbegin(); head != words.headwords.cend(); ++head)
            claims.claim(head.key(), bestSpelling(*head, head.key()));
    }
    // A click drops a final full stop: Dr. is also played for Dr.
    const QStringList claimed = claims.keys();
    for (const QString& key : claimed) {
        if (key.endsWith(u'.'))
            claims.claimFree(key.chopped(1), claims.formOf(key));
    }

    QMap<QString, ClipRequest> byText;
    for (const QString& key : claims.keys()) {
        if (key.front() < u'a' || key.front() > u'z')
            continue; // archives are named by a letter
        const std::optional<QString> text = spokenText(claims.formOf(key));
        if (!text)
            continue;
        ClipRequest& request = byText[*text];
        request.text = *text;
        request.keys << key;
    }
    QList<ClipRequest> clips;
    for (ClipRequest& request : byText) {
        request.keys.sort();
        clips << request;
    }
    std::sort(clips.begin(), clips.end(), [](const ClipRequest& a, const ClipRequest& b) {
        return a.archive() != b.archive() ? a.archive() < b.archive() : a.text < b.text;
    });
    return clips;
}

} // namespace orvo::clips
