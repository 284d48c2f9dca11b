// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "laidouttext.h"
#include "pagecontent.h"
#include "pagepicture.h"
#include "picturegeometry.h"
#include "pictures/pictures.h"
#include "platform/desktoplanguage.h"
#include "shownvalues.h"
#include "widgets/designlabel.h"

#include <QFontMetricsF>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(PageId)
Q_DECLARE_METATYPE(UnitSystem)

// Every page in every language, from the layout itself: each text stands
// within its page, and meets no drawing and no other text that it does not
// meet in English, as designed. The values are the sliders' largest, in
// either unit system.
class tst_TranslatedLayout : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void textsKeepClear_data();
    void textsKeepClear();
    void overlongTranslationIsFound();
    void numbersAsTheLanguageWrites_data();
    void numbersAsTheLanguageWrites();

private:
    // The boxes of a page's texts, in picture units, by name: a paragraph by
    // its place in the reading order, a label by its own name.
    using Boxes = std::map<QString, QRectF>;
    struct Page {
        Boxes texts;
        std::vector<QRectF> drawings;
        QRectF area;
    };
    static Page pageIn(PageId id, UnitSystem system);
    static QStringList problems(const Page &translated, const Page &english);
};

namespace {

PagePicture pictureOf(PageId id)
{
    // Made anew, in the language installed now, unlike pictureFor()'s.
    const std::function<PagePicture()> made[]
        = { introductionPicture, layoutPicture, stepsOneToFourPicture, stepsFiveToEightPicture,
            squaredEndsPicture };
    return made[pageIndex(id)]();
}

// Where a label's glyphs stand within the label: a label narrows a text too
// wide for it, and a value in a sentence stands on the sentence's baseline.
QRectF labelTextBox(const LabelDesign &design, const QString &text, QRectF box, double baseline)
{
    if (design.wordWrap)
        return box;
    const QFontMetricsF metrics(designFont(design.font));
    const double ascent = metrics.ascent() / PixelsPerPictureUnit;
    const double height = (metrics.ascent() + metrics.descent()) / PixelsPerPictureUnit;
    if (design.sentenceBaseline)
        box.setTop(baseline - ascent);
    else
        box.setTop(box.center().y() - height / 2);
    box.setHeight(height);
    const double width
        = std::min(box.width(), metrics.horizontalAdvance(text) / PixelsPerPictureUnit);
    if (design.alignment & Qt::AlignHCenter)
        box.setLeft(box.center().x() - width / 2);
    else if (design.alignment & Qt::AlignRight)
        box.setLeft(box.right() - width);
    box.setWidth(width);
    return box;
}

QString pairName(const QString &a, const QString &b)
{
    return a < b ? a + u" / "_s + b : b + u" / "_s + a;
}

// Two boxes that share less than `touching` each way only touch.
bool overlap(const QRectF &a, const QRectF &b, double touching = 1)
{
    const QRectF common = a.intersected(b);
    return common.width() > touching && common.height() > touching;
}

// A drawing's bounds leave room for antialiasing and its pen (itemBounds):
// words that reach less than two pixels into them meet no ink.
constexpr double NearDrawing = 2 / PixelsPerPictureUnit;

} // namespace

tst_TranslatedLayout::Page tst_TranslatedLayout::pageIn(PageId id, UnitSystem system)
{
    const PagePicture picture = pictureOf(id);
    const PageContent &content = pageContentFor(id);
    Page page;
    page.area = QRectF(0, 0, picture.width, picture.height);
    for (std::size_t i = 0; i < picture.paragraphs.size(); ++i) {
        QRectF box;
        for (const TextLine &line : paragraphLines(picture.paragraphs[i]))
            box |= textLineBox(line);
        if (!box.isNull())
            page.texts[u"paragraph "_s + QString::number(i)] = box;
    }
    for (const PictureItem &item : picture.items) {
        if (!std::holds_alternative<TextLine>(item))
            page.drawings.push_back(itemBounds(item, picture.width));
    }

    const auto largest
        = system == UnitSystem::Metric ? std::pair { 100, 200 } : std::pair { 39, 79 };
    const ShownValues values
        = shownValues(system, largest.first, largest.second, languageNumberStyle());
    const QPointF origin = QPointF(twipsToPixels(content.pictureOrigin));
    for (const LabelDesign &design : content.labels) {
        const QString text = design.shows == ShownValue::None
            ? QCoreApplication::translate("LabelDesign", design.caption)
            : QString::fromStdString(values[design.shows]);
        if (text.trimmed().isEmpty())
            continue;
        const QRectF pixels = QRectF(twipsToPixels(design.twips)).translated(-origin);
        QRectF box(pixels.topLeft() / PixelsPerPictureUnit, pixels.size() / PixelsPerPictureUnit);
        double baseline
            = (design.sentenceBaseline / double(TwipsPerPixel) - origin.y()) / PixelsPerPictureUnit;
        for (const PagePicture::MovedLabel &moved : picture.movedLabels) {
            if (!std::strcmp(moved.name, design.name)) {
                box.translate(moved.by);
                baseline += moved.by.y();
            }
        }
        page.texts[QString::fromLatin1(design.name)] = labelTextBox(design, text, box, baseline);
    }
    return page;
}

// What a translation does to a page that English does not.
QStringList tst_TranslatedLayout::problems(const Page &translated, const Page &english)
{
    QStringList found;
    for (const auto &[name, box] : translated.texts) {
        const QRectF designed = english.texts.at(name);
        if (!translated.area.contains(box) && english.area.contains(designed))
            found << name + u" leaves the page"_s;
        for (std::size_t i = 0; i < translated.drawings.size(); ++i) {
            if (overlap(box, translated.drawings[i], NearDrawing)
                && !overlap(designed, english.drawings[i], NearDrawing))
                found << name + u" runs into drawing "_s + QString::number(i) + u" by "_s
                        + QString::number(box.intersected(translated.drawings[i]).width()) + u'x'
                        + QString::number(box.intersected(translated.drawings[i]).height());
        }
        for (const auto &[other, otherBox] : translated.texts) {
            if (other > name && overlap(box, otherBox)
                && !overlap(designed, english.texts.at(other)))
                found << pairName(name, other) + u" overlap by "_s
                        + QString::number(box.intersected(otherBox).width()) + u'x'
                        + QString::number(box.intersected(otherBox).height());
        }
    }
    return found;
}

void tst_TranslatedLayout::cleanup()
{
    installDesktopLanguage({ u"en"_s });
}

void tst_TranslatedLayout::textsKeepClear_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<PageId>("page");
    QTest::addColumn<UnitSystem>("system");
    const char *pages[]
        = { "Introduction", "Layout", "Steps 1 to 4", "Steps 5 to 8", "Squared bag ends" };
    for (const char *language : { "de", "fr", "nl", "es" }) {
        for (const PageId page : AllPages) {
            for (const UnitSystem system : { UnitSystem::Metric, UnitSystem::Imperial }) {
                QTest::addRow("%s, %s, %s", language, pages[pageIndex(page)],
                              system == UnitSystem::Metric ? "cm" : "in")
                    << QString::fromLatin1(language) << page << system;
            }
        }
    }
}

void tst_TranslatedLayout::textsKeepClear()
{
    QFETCH(QString, language);
    QFETCH(PageId, page);
    QFETCH(UnitSystem, system);

    QCOMPARE(installDesktopLanguage({ language }).name().left(2), language);
    const Page translated = pageIn(page, system);
    installDesktopLanguage({ u"en"_s });
    const QStringList found = problems(translated, pageIn(page, system));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_s)));
}

// A translator that writes one heading far too long, as a careless one might.
class OverlongTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!std::strcmp(context, "PagePicture") && !std::strcmp(sourceText, "TOP OF BAG"))
            return u"THE VERY TOP EDGE OF THE BAG, WHICH IS WHERE THE DRAWSTRING WILL RUN "
                   u"THROUGH ITS CHANNEL ONCE THE BAG IS FINISHED AND TURNED"_s;
        return {};
    }
};

void tst_TranslatedLayout::overlongTranslationIsFound()
{
    OverlongTranslator overlong;
    QCoreApplication::installTranslator(&overlong);
    const Page translated = pageIn(PageId::Steps1to4, UnitSystem::Metric);
    QCoreApplication::removeTranslator(&overlong);
    const Page english = pageIn(PageId::Steps1to4, UnitSystem::Metric);

    // Even at its smallest it is wider than the page, and the check sees it.
    const QStringList found = problems(translated, english);
    QVERIFY(found.join(u"; "_s).contains(u"leaves the page"_s));
}

void tst_TranslatedLayout::numbersAsTheLanguageWrites_data()
{
    QTest::addColumn<QStringList>("languages"); // the desktop's, best first
    QTest::addColumn<QStringList>("texts"); // material width, top seam (cm), top seam (in)

    const QStringList point { u"316.16"_s, u"4.5 cm"_s, u"2.25 in."_s };
    QTest::newRow("English") << QStringList { u"en_GB"_s } << point;
    QTest::newRow("English before German") << QStringList { u"en"_s, u"de"_s } << point;
    QTest::newRow("no translation: English") << QStringList { u"ja_JP"_s } << point;
    QTest::newRow("German") << QStringList { u"de_DE"_s }
                            << QStringList { u"316,16"_s, u"4,5 cm"_s, u"2,25 Zoll"_s };
    QTest::newRow("French after Japanese")
        << QStringList { u"ja"_s, u"fr_FR"_s }
        << QStringList { u"316,16"_s, u"4,5 cm"_s, u"2,25 po"_s };
    QTest::newRow("Dutch") << QStringList { u"nl_NL"_s }
                           << QStringList { u"316,16"_s, u"4,5 cm"_s, u"2,25 in."_s };
    QTest::newRow("Spanish") << QStringList { u"es_ES"_s }
                             << QStringList { u"316,16"_s, u"4,5 cm"_s, u"2,25 in."_s };
}

void tst_TranslatedLayout::numbersAsTheLanguageWrites()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, texts);

    installDesktopLanguage(languages);
    const NumberStyle style = languageNumberStyle();
    const auto text = [](const ShownValues &values, ShownValue value) {
        return QString::fromStdString(values[value]);
    };
    const ShownValues metric = shownValues(UnitSystem::Metric, 100, 200, style);
    const ShownValues imperial = shownValues(UnitSystem::Imperial, 39, 79, style);
    QCOMPARE(text(metric, ShownValue::MaterialWidth), texts[0]);
    QCOMPARE(text(metric, ShownValue::TopSeamAllowance), texts[1]);
    QCOMPARE(text(imperial, ShownValue::TopSeamAllowance), texts[2]);
}

KITEBAG_APP_TEST_MAIN(tst_TranslatedLayout)
#include "tst_translatedlayout.moc"
