// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/drawingscale.h"

#include <QScreen>
// Qt reads its scale factor from the environment once, as it starts; after
// that only its private interface changes it.
#include <QtGui/private/qhighdpiscaling_p.h>

void setDrawingScale(QScreen *screen, double scale)
{
    const qreal global = QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr));
    QHighDpiScaling::setGlobalFactor(global * scale / screen->devicePixelRatio());
}
