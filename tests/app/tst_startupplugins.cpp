// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "apptestmain.h"
#include "windows/mainwindow.h"

#include <QFile>
#include <QProxyStyle>
#include <QTest>

// Start-up loads no image plugin. A menu bar asks the style for its overflow
// button's icon as it is made, and Qt looks that icon up by loading every
// image plugin it has; the program's style answers without one.
class tst_StartupPlugins : public QObject {
    Q_OBJECT

private slots:
    void noImagePluginAtStartUp();
};

namespace {

QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("(no /proc/self/maps)") };
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path))
                plugins.append(path);
        }
    }
    return plugins;
}

} // namespace

void tst_StartupPlugins::noImagePluginAtStartUp()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(loadedImagePlugins(), QStringList());

    // The style beneath the program's loads them for the same icon, and the
    // check sees it.
    auto *programStyle = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(programStyle);
    programStyle->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!loadedImagePlugins().isEmpty());
}

KITEBAG_APP_TEST_MAIN(tst_StartupPlugins)
#include "tst_startupplugins.moc"
