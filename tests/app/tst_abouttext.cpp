// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "windows/abouttext.h"

#include <QTest>

class tst_AboutText : public QObject {
    Q_OBJECT

private slots:
    void elevenLinesBrokenByCrLf();
};

// Split at CR LF, the text is these eleven lines and nothing else: a lone CR
// or LF stays inside its line, and a line break at the end adds a twelfth.
void tst_AboutText::elevenLinesBrokenByCrLf()
{
    const QStringList expected {
        QStringLiteral("Zarvo Kite Bag Calculator beta Version 0.9.60"),
        QString(),
        QStringLiteral("              Written in C++ with Qt ") + QString::fromLatin1(qVersion()),
        QStringLiteral("                      April 19, 2004"),
        QStringLiteral(" \u00A9 2004 The Zarvo Kite Bag project"),
        QString(),
        QStringLiteral(" http://www.example.com/"),
        QString(),
        QStringLiteral(" If you use this program then send me an email to"),
        QStringLiteral(" let me know in which city & country you live."),
        QStringLiteral(" "),
    };
    QCOMPARE(aboutText().split(QStringLiteral("\r\n")), expected);
}

QTEST_GUILESS_MAIN(tst_AboutText)
#include "tst_abouttext.moc"
