// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "platform/windowbuffer.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

void prepareWindowBuffer(QWidget *window)
{
    // A buffer of the window's size is one kept from an earlier showing.
    QBackingStore *store = window->backingStore();
    if (!store || store->size() == window->size())
        return;
    // Sized here, the buffer is the one the first paint uses.
    store->resize(window->size());
#ifdef MADV_POPULATE_WRITE
    // The buffer's pixels are the paint device only while a paint is open.
    store->beginPaint(QRegion());
    const QPaintDevice *buffer = store->paintDevice();
    if (buffer && buffer->devType() == QInternal::Image) {
        const auto &image = *static_cast<const QImage *>(buffer);
        const auto start = reinterpret_cast<quintptr>(image.constBits());
        const auto pageStart = start & ~quintptr(getpagesize() - 1);
        madvise(reinterpret_cast<void *>(pageStart), start + image.sizeInBytes() - pageStart,
                MADV_POPULATE_WRITE);
    }
    store->endPaint();
#endif
}
