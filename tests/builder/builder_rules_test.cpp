#include "builder/AffixRules.h"
#include "builder/DictionaryPlan.h"
#include "builder/Morphology.h"
#include "builder/Road.h"
#include "builder/SourceFiles.h"
#include "builder/WordNetSource.h"
#include "store/JetPattern.h"
#include "tamil/TamConverter.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace orvo::store::builder;
using orvo::store::JetPattern;
using P = PartOfSpeech;

namespace {

SourceEntry entry(const QString& headword, P pos, const QString& definition = QStringLiteral("a sense"))
{
    return {headword, pos, {{{}, definition, {}, {}}}, {}, HomonymPlace::WordNet, {}};
}

QStringList words(const Plan& plan)
{
    QStringList out;
    for (const WordRow& row : plan.words)
        out.append(row.word);
    return out;
}

QString contentOf(const Plan& plan, const QString& word)
{
    for (const WordRow& row : plan.words)
        if (row.word == word)
            return row.content;
    return {};
}

QList<SubWordRow> subWordsOf(const Plan& plan, const QString& subWord)
{
    QList<SubWordRow> out;
    for (const SubWordRow& row : plan.subWords)
        if (row.subWord == subWord)
            out.append(row);
    return out;
}

// The rows the word search lists for a typed text: word like key[1-9] or word = key, in WordID order.
QStringList searched(const Plan& plan, const QString& typed)
{
    const QString key = stripSeparators(typed);
    QStringList out;
    for (const WordRow& row : plan.words)
        if (JetPattern::like(row.word, key + QStringLiteral("[1-9]")) || row.word.compare(key, Qt::CaseInsensitive) == 0)
            out.append(row.word);
    return out;
}

// The segments of a content: (tag, text) pairs.
QList<QPair<QString, QString>> segments(const QString& content)
{
    QList<QPair<QString, QString>> out;
    qsizetype at = content.indexOf(u'<');
    while (at >= 0) {
        const qsizetype close = content.indexOf(u'>', at);
        const qsizetype next = content.indexOf(u'<', close);
        out.append({content.mid(at + 1, close - at - 1),
                    content.mid(close + 1, next < 0 ? -1 : next - close - 1)});
        at = next;
    }
    return out;
}

} // namespace

TEST(BuilderRoad, KeysListTextsAndOpenKeys)
{
    EXPECT_EQ(stripSeparators(QStringLiteral("o'clock, etc.")), QStringLiteral("oclocketc."));
    EXPECT_EQ(stripSeparators(QStringLiteral("a_b-c d;e") + QChar(0x2014) + u'f'), QStringLiteral("abcdef"));
    EXPECT_EQ(lookupForm(QStringLiteral("Ice-Cream")), QStringLiteral("icecream"));

    const struct {
        const char* stored;
        const char* list;
        const char* open;
    } cases[] = {
        {"bank", "bank", "bank"},
        {"bank2", "bank(2)", "bank2"},
        {"co21", "co2(1)", "co21"},
        {"bank10", "bank1(0)", "bank1(0)"}, // (0) is no homonym: it opens nothing
        {" run2 ", "run(2)", "run2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listText(QString::fromLatin1(c.stored)), QString::fromLatin1(c.list)) << c.stored;
        EXPECT_EQ(openKey(listText(QString::fromLatin1(c.stored))), QString::fromLatin1(c.open)) << c.stored;
    }
}

TEST(BuilderAffix, SuffixRulesFollowStripAndCondition)
{
    // The inflection groups of en_US.aff.
    const AffixRules rules = AffixRules::parse(QStringLiteral(
        "SET UTF-8\nPFX A Y 1\nPFX A   0     re         .\n"
        "SFX G Y 2\nSFX G   e     ing        e\nSFX G   0     ing        [^e]\n"
        "SFX D Y 4\nSFX D   0     d          e\nSFX D   y     ied        [^aeiou]y\n"
        "SFX D   0     ed         [^ey]\nSFX D   0     ed         [aeiou]y\n"
        "SFX T N 4\nSFX T   0     st         e\nSFX T   y     iest       [^aeiou]y\n"
        "SFX T   0     est        [aeiou]y\nSFX T   0     est        [^ey]\n"
        "SFX S Y 4\nSFX S   y     ies        [^aeiou]y\nSFX S   0     s          [aeiou]y\n"
        "SFX S   0     es         [sxzh]\nSFX S   0     s          [^sxzhy]\n"
        "SFX X Y 1\nSFX X   0\n"));
    EXPECT_EQ(rules.ruleCount(), 14);
    EXPECT_EQ(rules.skippedLines(), 1);

    const struct {
        const char* stem;
        const char* flags;
        QStringList forms;
    } cases[] = {
        {"bank", "SZGBMDR", {"banks", "banking", "banked"}},
        {"try", "DGS", {"tried", "trying", "tries"}},
        {"play", "DS", {"played", "plays"}},
        {"make", "G", {"making"}},
        {"bake", "D", {"baked"}},
        {"box", "S", {"boxes"}},
        {"buzz", "S", {"buzzes"}},
        {"happy", "T", {"happiest"}},
        {"grey", "T", {"greyest"}},
        {"nice", "T", {"nicest"}},
        {"do", "A", {}}, // prefixes are not expanded
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules.expand(QString::fromLatin1(c.stem), QString::fromLatin1(c.flags), QStringLiteral("SDGT")),
                  c.forms)
            << c.stem;

    const QList<DicEntry> dic = parseDic(QStringLiteral("3\nbank/SDG\nthe\nquick/T\tpo:adj\n"));
    ASSERT_EQ(dic.size(), 3);
    EXPECT_EQ(dic[0].stem, QStringLiteral("bank"));
    EXPECT_EQ(dic[0].flags, QStringLiteral("SDG"));
    EXPECT_EQ(dic[1].flags, QString());
    EXPECT_EQ(dic[2].flags, QStringLiteral("T"));

    // Each flag's forms belong to the parts of speech of that inflection.
    const QList<InflectedForm> forms = hunspellInflections(rules, {dic[0], dic[2]});
    ASSERT_EQ(forms.size(), 4);
    EXPECT_EQ(forms[0].form, QStringLiteral("banks"));
    EXPECT_EQ(forms[0].pos, (QList<P>{P::Noun, P::Verb}));
    EXPECT_EQ(forms[1].form, QStringLiteral("banked"));
    EXPECT_EQ(forms[1].pos, QList<P>{P::Verb});
    EXPECT_EQ(forms[3].form, QStringLiteral("quickest"));
    EXPECT_EQ(forms[3].pos, (QList<P>{P::Adjective, P::Adverb}));
}

TEST(BuilderWordNet, GlossSplitsDefinitionAndExamples)
{
    const Gloss g = parseGloss(QStringLiteral(
        "a financial institution; \"he cashed a check at the bank\"; \"every right implies a responsibility; "
        "every opportunity, an obligation\"- John D.Rockefeller Jr  "));
    EXPECT_EQ(g.definition, QStringLiteral("a financial institution"));
    ASSERT_EQ(g.examples.size(), 2);
    EXPECT_EQ(g.examples[0].text, QStringLiteral("he cashed a check at the bank"));
    EXPECT_EQ(g.examples[1].text, QStringLiteral("every right implies a responsibility; every opportunity, an obligation"));
    EXPECT_EQ(g.examples[1].attribution, QStringLiteral("- John D.Rockefeller Jr"));

    const Gloss quoted = parseGloss(QStringLiteral("significant progress (especially in the phrase \"make strides\"); \"big strides\""));
    EXPECT_EQ(quoted.definition, QStringLiteral("significant progress (especially in the phrase \"make strides\")"));
    ASSERT_EQ(quoted.examples.size(), 1);
}

TEST(BuilderPlan, HomonymsCollisionsAndDigitForms)
{
    DictionaryPlan plan;
    plan.addEntry(entry(QStringLiteral("bank"), P::Verb));
    plan.addEntry(entry(QStringLiteral("bank"), P::Noun));
    plan.addEntry(entry(QStringLiteral("ice cream"), P::Noun, QStringLiteral("frozen dessert")));
    plan.addEntry(entry(QStringLiteral("icecream"), P::Noun, QStringLiteral("frozen dessert")));
    plan.addEntry(entry(QStringLiteral("ice-cream"), P::Adjective));
    plan.addEntry(entry(QStringLiteral("co"), P::Noun));
    plan.addEntry(entry(QStringLiteral("co"), P::Verb));
    plan.addEntry(entry(QStringLiteral("CO2"), P::Noun));
    plan.addEntry(entry(QStringLiteral("vitamin B1"), P::Noun));
    plan.addEntry(entry(QStringLiteral("vitamin B12"), P::Noun));
    plan.addEntry(entry(QStringLiteral("24-hour"), P::Adjective));
    plan.addEntry(entry(QStringLiteral("o'clock"), P::Adverb));
    plan.addEntry(entry(QStringLiteral("--"), P::Noun)); // no lookup form at all
    const Plan p = plan.build();

    EXPECT_EQ(words(p), (QStringList{"24hour", "bank1", "bank2", "co1", "co2", "co21", "icecream1", "icecream2",
                                     "oclock", "vitaminb11", "vitaminb121"}));
    for (qsizetype i = 0; i < p.words.size(); ++i)
        EXPECT_EQ(p.words[i].wordId, i + 1);
    EXPECT_EQ(p.summary.mergedEntries, 1);
    EXPECT_EQ(p.summary.droppedEntries, 1);
    EXPECT_EQ(p.summary.digitFormRows, 3);
    // Same form and part of speech: one entry naming both spellings, the sense given once.
    EXPECT_TRUE(contentOf(p, "icecream1").startsWith(QStringLiteral("<HEB>ice cream, icecream,<I>(noun)")));
    EXPECT_EQ(contentOf(p, "icecream1").count(QStringLiteral("frozen dessert")), 2); // no sense ids: both kept
    EXPECT_TRUE(contentOf(p, "bank1").contains(QStringLiteral("(noun)")));

    // What the word search lists for each typed text: every entry is reached, and a form ending in a
    // digit is not listed as the homonym of the shorter word.
    const struct {
        const char* typed;
        QStringList listed;
    } searches[] = {
        {"bank", {"bank1", "bank2"}},
        {"ice cream", {"icecream1", "icecream2"}},
        {"ice-cream", {"icecream1", "icecream2"}},
        {"co", {"co1", "co2"}},
        {"CO2", {"co2", "co21"}}, // the typed text is also the stored second homonym of co
        {"vitamin b1", {"vitaminb11"}},
        {"vitamin b12", {"vitaminb121"}},
        {"24-hour", {"24hour"}},
        {"o'clock", {"oclock"}},
    };
    for (const auto& s : searches)
        EXPECT_EQ(searched(p, QString::fromLatin1(s.typed)), s.listed) << s.typed;
    for (const WordRow& row : p.words)
        EXPECT_EQ(openKey(listText(row.word)), row.word);
}

TEST(BuilderPlan, FormsLeadToTheRowOfTheirPartOfSpeech)
{
    DictionaryPlan plan;
    plan.addEntry(entry(QStringLiteral("run"), P::Noun));
    plan.addEntry(entry(QStringLiteral("run"), P::Verb));
    plan.addEntry(entry(QStringLiteral("cat"), P::Noun));
    plan.addEntry(entry(QStringLiteral("ice cream"), P::Noun));
    plan.addEntry(entry(QStringLiteral("look up"), P::Verb));
    plan.addEntry(entry(QStringLiteral("CO2"), P::Noun));
    plan.addForm({QStringLiteral("ran"), QStringLiteral("run"), {P::Verb}});
    plan.addForm({QStringLiteral("runs"), QStringLiteral("run"), {P::Noun, P::Verb}});
    plan.addForm({QStringLiteral("cats"), QStringLiteral("cat"), {P::Noun, P::Verb}});
    plan.addForm({QStringLiteral("catted"), QStringLiteral("cat"), {P::Verb}});       // no verb cat
    plan.addForm({QStringLiteral("dogs"), QStringLiteral("dog"), {P::Noun}});         // no headword dog
    plan.addForm({QStringLiteral("creams"), QStringLiteral("cream"), {P::Noun}});     // for the phrase
    plan.addForm({QStringLiteral("looked"), QStringLiteral("look"), {P::Verb}});      // for the phrase
    plan.addForm({QStringLiteral("ice-cream"), QStringLiteral("ice cream"), {P::Noun}}); // same lookup form
    plan.addForm({QStringLiteral("CO2s"), QStringLiteral("CO2"), {P::Noun}});
    plan.addRawSubWord({QStringLiteral("broken"), QStringLiteral("nosuchword"), QStringLiteral("x")});
    const Plan p = plan.build();

    EXPECT_EQ(subWordsOf(p, "ran"), (QList<SubWordRow>{{"ran", "run2", "run"}}));
    EXPECT_EQ(subWordsOf(p, "runs"), (QList<SubWordRow>{{"runs", "run1", "run"}, {"runs", "run2", "run"}}));
    EXPECT_EQ(subWordsOf(p, "cats"), (QList<SubWordRow>{{"cats", "cat", "cat"}}));
    EXPECT_EQ(subWordsOf(p, "icecreams"), (QList<SubWordRow>{{"icecreams", "icecream", "icecream"}}));
    EXPECT_EQ(subWordsOf(p, "lookedup"), (QList<SubWordRow>{{"lookedup", "lookup", "lookup"}}));
    EXPECT_EQ(subWordsOf(p, "co2s"), (QList<SubWordRow>{{"co2s", "co21", "co2"}}));
    EXPECT_TRUE(subWordsOf(p, "catted").isEmpty());
    EXPECT_TRUE(subWordsOf(p, "dogs").isEmpty());
    EXPECT_TRUE(subWordsOf(p, "icecream").isEmpty());
    EXPECT_EQ(p.summary.formsOtherPos, 1);
    EXPECT_EQ(p.summary.formsWithoutLemma, 3); // dogs, creams, looked
    EXPECT_EQ(p.summary.formsSameAsHeadword, 1);
    EXPECT_EQ(p.summary.ambiguousForms, 0);

    // The one row that opens nothing is found and kept out.
    EXPECT_EQ(p.summary.brokenRows, 1);
    EXPECT_TRUE(subWordsOf(p, "broken").isEmpty());
    EXPECT_TRUE(brokenRoads(p.words, p.subWords).isEmpty());
}

TEST(BuilderContent, MarkupRendersAndMatchesWholeWords)
{
    Sense first{{}, QStringLiteral("sloping land (especially the slope beside water)"),
                {{QStringLiteral("they pulled the canoe up on the bank"), {}}}, {}};
    Sense second{{}, QStringLiteral("something unusual -- perhaps \"worthy\" of collecting -- or not"),
                 {{QStringLiteral("a \"nice\" bank"), {}}, {QStringLiteral("seven kine"), QStringLiteral("- Bible")}},
                 {QStringLiteral("depository"), QStringLiteral("banking concern")}};
    const QStringList tam{orvo::tamil::unicodeToTam(QStringLiteral("வங்கி")),
                          orvo::tamil::unicodeToTam(QStringLiteral("கரை"))};
    const QString content = buildContent({QStringLiteral("bank")}, P::Noun, {first, second}, tam);

    const auto segs = segments(content);
    ASSERT_GE(segs.size(), 6);
    EXPECT_EQ(segs[0], qMakePair(QStringLiteral("HEB"), QStringLiteral("bank,")));
    EXPECT_EQ(segs[1], qMakePair(QStringLiteral("I"), QStringLiteral("(noun)")));
    EXPECT_EQ(segs[2], qMakePair(QStringLiteral("T"), u' ' + tam.join(QStringLiteral(", ")) + u' '));
    int lines = 0;
    for (const auto& [tag, text] : segs) {
        // A one-digit segment would not be shown; the mapped codes show only once per segment.
        EXPECT_FALSE(text.size() == 1 && text[0].isDigit()) << text.toStdString();
        for (char16_t code : {0xD1, 0xD2, 0xD3})
            EXPECT_LE(text.count(QChar(code)), 1) << text.toStdString();
        if (text.startsWith(u'\n'))
            ++lines;
        if (tag == u"IE") {
            EXPECT_TRUE(text.startsWith(QChar(0xD2)) && text.contains(QChar(0xD3))) << text.toStdString();
        }
    }
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(content.contains(QStringLiteral("<EB>\n1.<E>sloping land")));
    EXPECT_TRUE(content.contains(QStringLiteral("<E>something unusual ") + QChar(0xD1)));
    EXPECT_TRUE(content.contains(QChar(0xD2) + QStringLiteral("seven kine") + QChar(0xD3) + QStringLiteral(" - Bible;")));
    EXPECT_TRUE(content.endsWith(QStringLiteral(" depository, banking concern.")));

    // The whole-word pattern of the extended search finds words at line starts, before punctuation
    // and in the Tamil equivalents.
    for (const QString& word : {QStringLiteral("sloping"), QStringLiteral("water"), QStringLiteral("something"),
                                QStringLiteral("perhaps"), QStringLiteral("collecting"), QStringLiteral("not"),
                                QStringLiteral("depository"), QStringLiteral("concern"), QStringLiteral("bank"),
                                tam[0], tam[1]})
        EXPECT_TRUE(JetPattern::like(content, QStringLiteral("*[( ),(>)]") + word + QStringLiteral("[(;),( ),(,).]*")))
            << word.toStdString();
    // The Tamil partial pattern finds each equivalent too.
    for (const QString& word : tam)
        EXPECT_TRUE(JetPattern::like(content, QStringLiteral("*[!(\u00AC),(\u00AA),(\u00AB)]") + word
                                                  + QStringLiteral("[!(\u00A3);.]*")));
}

TEST(BuilderSources, GlossaryAndFixtureLines)
{
    const GlossaryFile g = parseGlossary(QStringLiteral("# english\tpos\ttamil\nbank\tn\tவங்கி, கரை\r\n\n"
                                                        "run\tx\tஓடு\nlonely\ta\n"),
                                         QStringLiteral("g.tsv"));
    ASSERT_EQ(g.lines.size(), 1);
    EXPECT_EQ(g.lines[0].tamil, (QStringList{QStringLiteral("வங்கி"), QStringLiteral("கரை")}));
    EXPECT_EQ(g.problems, (QStringList{QStringLiteral("g.tsv:4: not english<TAB>n|v|a|r<TAB>tamil"),
                                       QStringLiteral("g.tsv:5: not english<TAB>n|v|a|r<TAB>tamil")}));

    const FixtureSource f = parseFixture(QStringLiteral(
        "entry bank\ntamil வங்கி\npos v\nsense keep money\nexample bank it\nsynonyms deposit, save\n"
        "raw dog | n\ncontent <HEB>dog<T> நாய்\ncontent <E>ÒhiÓ\nform banks | bank | n v\n"
        "subword a-b | ab | ab\n"));
    ASSERT_EQ(f.entries.size(), 2);
    EXPECT_EQ(f.entries[0].pos, P::Verb);
    ASSERT_EQ(f.tamil.size(), 1);
    EXPECT_EQ(f.tamil[0].pos, P::Verb); // the entry's final part of speech
    EXPECT_EQ(f.entries[0].senses[0].synonyms, (QStringList{"deposit", "save"}));
    EXPECT_EQ(f.entries[1].rawContent, QStringLiteral("<HEB>dog<T> ") + orvo::tamil::unicodeToTam(QStringLiteral("நாய்"))
                                           + QStringLiteral("\n<E>\u00D2hi\u00D3"));
    EXPECT_EQ(f.forms[0].pos, (QList<P>{P::Noun, P::Verb}));
    EXPECT_EQ(f.subWords[0], (SubWordRow{"a-b", "ab", "ab"}));

    for (const char* bad : {"sense before entry", "entry x\nexample without sense", "entry x\npos q",
                            "raw y | n\ncontent \u4e00", "form a | b", "entry x\nwhat now"})
        EXPECT_THROW(parseFixture(QString::fromUtf8(bad)), std::runtime_error) << bad;
}

TEST(BuilderPlan, ContentWithoutWindows1252BytesIsReported)
{
    DictionaryPlan plan;
    plan.addEntry(entry(QStringLiteral("bank"), P::Noun));
    plan.addEntry(entry(QStringLiteral("cat"), P::Noun));
    plan.addTamil(QStringLiteral("cat"), P::Noun, {QStringLiteral("பூனை")});
    plan.addTamil(QStringLiteral("bank"), P::Noun, {QString::fromUtf8("\u4e00")}); // no Tamil, no ANSI byte
    plan.addTamil(QStringLiteral("dog"), P::Noun, {QStringLiteral("நாய்")});      // no such headword
    const Plan p = plan.build();
    EXPECT_EQ(words(p), QStringList{"cat"});
    EXPECT_EQ(p.words[0].wordId, 1);
    EXPECT_EQ(p.summary.unencodableRows, 1);
    EXPECT_EQ(p.summary.tamilRows, 1);
    EXPECT_EQ(p.summary.glossaryEntries, 3);
    EXPECT_EQ(p.summary.glossaryUnmatched, 1);
    EXPECT_EQ(p.summary.glossaryUnmatchedLines, QStringList{"dog/noun"});
}

TEST(BuilderPlan, EverydayEntriesComeBeforeWordNetAndContractionsAfter)
{
    DictionaryPlan plan;
    plan.addEntry(entry(QStringLiteral("he"), P::Noun, QStringLiteral("a very light colorless element")));
    plan.addEntry(entry(QStringLiteral("ill"), P::Adverb));
    plan.addEntry(entry(QStringLiteral("ill"), P::Noun));
    plan.addEntry(entry(QStringLiteral("ill"), P::Adjective));
    plan.addEntry(entry(QStringLiteral("so"), P::Adverb, QStringLiteral("to a great extent")));
    const QList<SourceEntry> everyday = parseEveryday(QStringLiteral(
        "entry I'll\npos contraction\ntamil நான் செய்வேன்\nsense short for I will\nexample I'll call you.\n"
        "entry he\npos pronoun\ntamil அவன், அவர்\nsense the man or boy already mentioned\nexample He is here.\n"
        "entry were\npos auxiliary verb\nsense the form of be used with you, we and they in the past\n"
        "entry we're\npos contraction\nsense short for we are\n"
        "entry so\npos conjunction\ntamil அதனால்\nsense and for this reason\n"
        "entry so\npos adverb\ntamil மிகவும்\nsense very\n"), QStringLiteral("everyday.txt"));
    for (const SourceEntry& e : everyday)
        plan.addEntry(e);
    plan.addTamil(QStringLiteral("he"), P::Noun, {QStringLiteral("ஹீலியம்")});
    plan.addTamil(QStringLiteral("so"), P::Adverb, {QStringLiteral("அவ்வளவு")});
    const Plan p = plan.build();

    const struct {
        const char* typed;
        QStringList listed;
        const char* firstHeadline; // how the first listed entry begins
    } searches[] = {
        {"he", {"he1", "he2"}, "<HEB>he,<I>(pronoun)<T> "},
        {"I'll", {"ill1", "ill2", "ill3", "ill4"}, "<HEB>ill,<I>(noun)"}, // the common word opens first
        {"ill", {"ill1", "ill2", "ill3", "ill4"}, "<HEB>ill,<I>(noun)"},
        {"we're", {"were1", "were2"}, "<HEB>were,<I>(auxiliary verb)"},
        {"so", {"so1", "so2", "so3"}, "<HEB>so,<I>(conjunction)"}, // in the order written, then WordNet's
    };
    for (const auto& search : searches) {
        const QStringList listed = searched(p, QString::fromUtf8(search.typed));
        EXPECT_EQ(listed, search.listed) << search.typed;
        if (!listed.isEmpty()) {
            EXPECT_TRUE(contentOf(p, listed.first()).startsWith(QString::fromUtf8(search.firstHeadline)))
                << search.typed << ": " << contentOf(p, listed.first()).left(40).toStdString();
        }
    }
    EXPECT_TRUE(contentOf(p, "ill4").startsWith(QStringLiteral("<HEB>I'll,<I>(contraction)")));
    EXPECT_TRUE(contentOf(p, "ill4").endsWith(QStringLiteral("<IE>\u00D2I'll call you\u00D3.")))
        << contentOf(p, "ill4").toStdString(); // one full stop, after the quote
    EXPECT_TRUE(contentOf(p, "were2").startsWith(QStringLiteral("<HEB>we're,<I>(contraction)")));
    // Each entry keeps its own Tamil: the glossary line of WordNet's adverb "so" does not reach ours.
    const QString tam = [](const char* u) { return orvo::tamil::unicodeToTam(QString::fromUtf8(u)); }("மிகவும்");
    EXPECT_TRUE(contentOf(p, "so2").contains(tam));
    EXPECT_FALSE(contentOf(p, "so3").contains(tam));
    EXPECT_TRUE(contentOf(p, "so3").contains(orvo::tamil::unicodeToTam(QStringLiteral("அவ்வளவு"))));
    EXPECT_TRUE(contentOf(p, "he2").contains(orvo::tamil::unicodeToTam(QStringLiteral("ஹீலியம்"))));
    EXPECT_FALSE(contentOf(p, "he1").contains(orvo::tamil::unicodeToTam(QStringLiteral("ஹீலியம்"))));
}

TEST(BuilderForms, RegularIrregularAndPossessiveFormsReachTheirBase)
{
    DictionaryPlan plan;
    QList<SourceEntry> entries;
    for (const auto& [headword, pos] : {std::pair{"month", P::Noun}, {"woman", P::Noun}, {"stop", P::Verb},
                                        {"stop", P::Noun}, {"easy", P::Adjective}, {"pass", P::Verb},
                                        {"pass", P::Noun}, {"study", P::Verb}, {"study", P::Noun},
                                        {"brother", P::Noun}, {"ha", P::Noun}, {"record", P::Noun},
                                        {"record", P::Verb}, {"records", P::Noun}})
        entries.append(entry(QString::fromUtf8(headword), pos));
    for (const SourceEntry& e : entries)
        plan.addEntry(e);
    plan.addForm({QStringLiteral("women"), QStringLiteral("woman"), {P::Noun}}); // from the exception list
    const QSet<QString> surface{"months", "stopped", "easier", "passes", "studies", "has", "records", "women"};
    for (const InflectedForm& f : detachedForms(surface, lemmaIndex(entries)))
        plan.addForm(f);
    const AffixRules rules = AffixRules::parse(QStringLiteral("SFX M Y 1\nSFX M   0     's         .\n"));
    for (const InflectedForm& f : hunspellInflections(rules, parseDic(QStringLiteral("2\nbrother/M\nwomen/M\n"))))
        plan.addForm(f);
    const Plan p = plan.build();

    const struct {
        const char* typed;
        QList<SubWordRow> rows;
    } forms[] = {
        {"months", {{"months", "month", "month"}}},
        {"women", {{"women", "woman", "woman"}}},
        {"stopped", {{"stopped", "stop2", "stop"}}}, // doubled consonant, verb only
        {"easier", {{"easier", "easy", "easy"}}},
        {"passes", {{"passes", "pass1", "pass"}, {"passes", "pass2", "pass"}}},
        {"studies", {{"studies", "study1", "study"}, {"studies", "study2", "study"}}},
        {"brothers", {{"brothers", "brother", "brother"}}}, // brother's
        {"womens", {{"womens", "woman", "woman"}}},         // women's, through women
        {"has", {}},                                        // not the two-letter ha
        {"records", {}},                                    // a headword of its own
    };
    for (const auto& form : forms)
        EXPECT_EQ(subWordsOf(p, QString::fromUtf8(form.typed)), form.rows) << form.typed;
}

TEST(BuilderSources, TamilSpellingIsCheckedAndNamesTheLine)
{
    const struct {
        const char* tamil;
        bool good;
    } words[] = {
        {"வங்கி", true},      {"ஆராய்ச்சி செய்", true}, {"கௌரவம்", true}, {"ஸ்ரீ", true},
        {"ிவங்கி", false},    // a vowel sign with no consonant
        {"கிீ", false},       // two vowel signs in a row
        {"க்ா", false},       // pulli then a vowel sign
        {"bank", false},      // not Tamil
        {"வங்கி.", false},    // punctuation inside an equivalent
        {"சரிசெய்", false},   // a compound verb is written with a space
        {"சரி செய்", true},   {"செய்", true},
    };
    for (const auto& w : words)
        EXPECT_EQ(tamilSpellingProblem(QString::fromUtf8(w.tamil)).isEmpty(), w.good) << w.tamil;

    const GlossaryFile g = parseGlossary(QStringLiteral("# c\nbank\tn\tவங்கி\ncat\tn\tபூனை, ிபூ\n"), QStringLiteral("g.tsv"));
    EXPECT_EQ(g.lines.size(), 1);
    ASSERT_EQ(g.problems.size(), 1);
    EXPECT_TRUE(g.problems[0].startsWith(QStringLiteral("g.tsv:3: "))) << g.problems[0].toStdString();
    EXPECT_EQ(g.lines[0].where, QStringLiteral("g.tsv:2"));

    try {
        parseEveryday(QStringLiteral("entry he\npos pronoun\n\ntamil அவன், ுஅ\n"), QStringLiteral("e.txt"));
        ADD_FAILURE() << "bad Tamil accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("e.txt:4: "))) << e.what();
    }
    for (const char* bad : {"entry x\npos pronouns", "entry x\nsubword a | b | c", "entry x\nraw y | n"})
        EXPECT_THROW(parseEveryday(QString::fromUtf8(bad), QStringLiteral("e.txt")), std::runtime_error) << bad;
}

TEST(BuilderPlan, AFormThatIsAlsoAHeadwordListsItsOwnReadingLast)
{
    DictionaryPlan plan;
    plan.addEntry(entry(QStringLiteral("said"), P::Adjective, QStringLiteral("being the one previously mentioned")));
    plan.addEntry(entry(QStringLiteral("say"), P::Verb));
    plan.addEntry(entry(QStringLiteral("man"), P::Noun));
    plan.addEntry(entry(QStringLiteral("ran"), P::Noun)); // a headword, but its lemma has no verb row
    plan.addTamil(QStringLiteral("say"), P::Verb, {QStringLiteral("சொல்")});
    plan.addFormReading({QStringLiteral("said"), QStringLiteral("say"), {P::Verb}});
    plan.addFormReading({QStringLiteral("men"), QStringLiteral("man"), {P::Noun}}); // not a headword
    plan.addFormReading({QStringLiteral("ran"), QStringLiteral("run"), {P::Verb}});
    const Plan p = plan.build();

    EXPECT_EQ(searched(p, QStringLiteral("said")), (QStringList{"said1", "said2"}));
    EXPECT_TRUE(contentOf(p, "said1").contains(QStringLiteral("previously mentioned")));
    EXPECT_TRUE(contentOf(p, "said2").startsWith(QStringLiteral("<HEB>said,<I>(verb)<T> ")
                                                 + orvo::tamil::unicodeToTam(QStringLiteral("சொல்"))));
    EXPECT_TRUE(contentOf(p, "said2").contains(QStringLiteral("the past tense and past participle of say.")));
    EXPECT_EQ(subWordsOf(p, "men"), (QList<SubWordRow>{{"men", "man", "man"}}));
    EXPECT_EQ(searched(p, QStringLiteral("ran")), QStringList{"ran"});
    EXPECT_EQ(p.summary.formEntries, 1);
}

TEST(BuilderPlan, FormEntriesSayWhatTheFormIs)
{
    const struct {
        const char* form;
        const char* lemma;
        P pos;
        const char* definition;
    } forms[] = {
        {"years", "year", P::Noun, "plural of year"},
        {"men", "man", P::Noun, "plural of man"},
        {"building", "build", P::Verb, "the -ing form of the verb build"},
        {"wanted", "want", P::Verb, "the past tense and past participle of want"},
        {"stopped", "stop", P::Verb, "the past tense and past participle of stop"},
        {"tried", "try", P::Verb, "the past tense and past participle of try"},
        {"hands", "hand", P::Verb, "the form of hand used with he, she and it"},
        {"found", "find", P::Verb, "a form of the verb find"},
        {"better", "good", P::Adjective, "comparative of good"},
        {"best", "good", P::Adjective, "superlative of good"},
    };
    for (const auto& f : forms) {
        DictionaryPlan plan;
        plan.addEntry(entry(QString::fromUtf8(f.form), P::Noun == f.pos ? P::Adjective : P::Noun));
        plan.addEntry(entry(QString::fromUtf8(f.lemma), f.pos));
        plan.addFormReading({QString::fromUtf8(f.form), QString::fromUtf8(f.lemma), {f.pos}});
        const Plan p = plan.build();
        EXPECT_TRUE(contentOf(p, QString::fromUtf8(f.form) + u'2').contains(QString::fromUtf8(f.definition) + u'.'))
            << f.form << ": " << contentOf(p, QString::fromUtf8(f.form) + u'2').toStdString();
    }
}
