#include "abouttext.h"

#include <QTest>

class tst_AboutText : public QObject {
    Q_OBJECT

private slots:
    void wholeTextCharacterForCharacter();
    void lineShapes_data();
    void lineShapes();
};

void tst_AboutText::wholeTextCharacterForCharacter()
{
    const QString expected = QStringLiteral("Zarvo Kite Bag Calculator beta Version 0.9.60\r\n"
                                            "\r\n"
                                            "              Written in C++ with Qt ")
        + QString::fromLatin1(qVersion())
        + QStringLiteral("\r\n"
                         "                      April 19, 2004\r\n"
                         " \u00A9 2004 The Zarvo Kite Bag project\r\n"
                         "\r\n"
                         " http://www.example.com/\r\n"
                         "\r\n"
                         " If you use this program then send me an email to\r\n"
                         " let me know in which city & country you live.\r\n"
                         " ");
    QCOMPARE(AboutText(), expected);
}

void tst_AboutText::lineShapes_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1: name and version")
        << 1 << QStringLiteral("Zarvo Kite Bag Calculator beta Version 0.9.60");
    QTest::newRow("2: empty") << 2 << QString();
    QTest::newRow("6: empty") << 6 << QString();
    QTest::newRow("8: empty") << 8 << QString();
    QTest::newRow("11: a single blank") << 11 << QStringLiteral(" ");
}

void tst_AboutText::lineShapes()
{
    QFETCH(int, line);
    QFETCH(QString, expected);
    // Lines end in CR LF; a lone CR or LF would show as a broken line.
    const QString text = AboutText();
    QCOMPARE(text.count(QStringLiteral("\r\n")), 10);
    QCOMPARE(text.count(QLatin1Char('\n')), 10);
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
    QCOMPARE(text.split(QStringLiteral("\r\n")).at(line - 1), expected);
}

QTEST_GUILESS_MAIN(tst_AboutText)
#include "tst_abouttext.moc"
