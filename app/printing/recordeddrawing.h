// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include <QPaintDevice>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QTransform;

// A paint device that keeps what is drawn on it as the painter's calls, to
// make them again later on another painter, as if they had been made there.
// QPicture keeps drawings too, but draws its text again through a layout of
// its own, which on a PDF writer of 1200 dots per inch comes out 12.5 times
// too large; here text goes back to the painter as it came, as text.
class RecordedDrawing : public QPaintDevice {
public:
    // `size` in pixels, measured at `dotsPerInch`: the resolution of the
    // device it is drawn on later, for which fonts are then resolved.
    RecordedDrawing(QSize size, int dotsPerInch);
    ~RecordedDrawing() override;

    // Draws it again in the painter's present coordinates, and leaves the
    // painter's state as it was.
    void replay(QPainter &painter) const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Recorder;
    // One call, made on the painter with the transform it was recorded under
    // put after `base`, the painter's own.
    using Step = std::function<void(QPainter &painter, const QTransform &base)>;

    QSize m_size;
    int m_dotsPerInch;
    std::vector<Step> m_steps;
    std::unique_ptr<Recorder> m_recorder;
};
