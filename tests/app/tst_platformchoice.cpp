// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/platformchoice.h"

#include <QTest>

// Checks which platform list choosePlatform returns for each set of environment variables; only a
// Wayland display alongside a usable X11 display, with QT_QPA_PLATFORM unset or empty, yields the
// X11-first list.
class tst_PlatformChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void tst_PlatformChoice::choice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("platform");

    const QString x11First = QStringLiteral("xcb;wayland");
    const QString qtDecides;
    const QString wayland = QStringLiteral("WAYLAND_DISPLAY=wayland-0");
    const QString x11 = QStringLiteral("DISPLAY=:0");

    QTest::newRow("Wayland with XWayland") << QStringList { wayland, x11 } << x11First;
    QTest::newRow("only Wayland") << QStringList { wayland } << qtDecides;
    QTest::newRow("only X11") << QStringList { x11 } << qtDecides;
    QTest::newRow("no display") << QStringList {} << qtDecides;
    QTest::newRow("user asks for Wayland")
        << QStringList { wayland, x11, QStringLiteral("QT_QPA_PLATFORM=wayland") } << qtDecides;
    QTest::newRow("user asks for offscreen")
        << QStringList { wayland, x11, QStringLiteral("QT_QPA_PLATFORM=offscreen") } << qtDecides;
    QTest::newRow("user asks for a list")
        << QStringList { wayland, x11, QStringLiteral("QT_QPA_PLATFORM=wayland;xcb") } << qtDecides;
    // An empty QT_QPA_PLATFORM value is treated like no value at all, so the X11-first list still
    // applies.
    QTest::newRow("empty QT_QPA_PLATFORM counts as unset")
        << QStringList { wayland, x11, QStringLiteral("QT_QPA_PLATFORM=") } << x11First;
    QTest::newRow("empty DISPLAY is no X server")
        << QStringList { wayland, QStringLiteral("DISPLAY=") } << qtDecides;
    QTest::newRow("empty WAYLAND_DISPLAY is no compositor")
        << QStringList { QStringLiteral("WAYLAND_DISPLAY="), x11 } << qtDecides;
    QTest::newRow("session type alone decides nothing")
        << QStringList { x11, QStringLiteral("XDG_SESSION_TYPE=wayland") } << qtDecides;
}

void tst_PlatformChoice::choice()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, platform);

    // Built from scratch rather than from the system environment, so only the row's variables
    // reach choosePlatform.
    QProcessEnvironment variables;
    for (const QString &assignment : environment) {
        // Splits at the first '=': "QT_QPA_PLATFORM=wayland;xcb" gives the name QT_QPA_PLATFORM
        // and the value "wayland;xcb", and "DISPLAY=" inserts DISPLAY with an empty value.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        variables.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    QCOMPARE(choosePlatform(variables), platform);
}

// Runs under a QCoreApplication, so no display server is needed for the test itself.
QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
