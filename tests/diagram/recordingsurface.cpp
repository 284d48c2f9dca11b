// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "recordingsurface.h"

#include <utility>

// Records no arguments and moves the current point back to the origin.
void RecordingSurface::clearSurface()
{
    record(RecordedCall::ClearSurface, {}, 0, { 0.0f, 0.0f });
}

// Both box calls leave the current point on the second corner, (x2, y2).
void RecordingSurface::fillBox(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    record(RecordedCall::FillBox, { x1, y1, x2, y2 }, colour, { x2, y2 });
}

void RecordingSurface::outlineBox(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    record(RecordedCall::OutlineBox, { x1, y1, x2, y2 }, colour, { x2, y2 });
}

void RecordingSurface::plotPixel(float x, float y, std::int32_t colour)
{
    record(RecordedCall::PlotPixel, { x, y }, colour, { x, y });
}

// Logs how many calls had been made before this read, so a test can tell where in the sequence the
// point was read. currentPointReads is mutable because this method is const.
SurfacePoint RecordingSurface::currentPoint() const
{
    currentPointReads.push_back(calls.size());
    return m_current;
}

// Stores only the offsets as arguments. The absolute ends appear as from and to, with to = current
// point + (dx, dy), added in single precision.
void RecordingSurface::lineBy(float dx, float dy, std::int32_t colour)
{
    record(RecordedCall::LineBy, { dx, dy }, colour, { m_current.x + dx, m_current.y + dy });
}

void RecordingSurface::lineBetween(float x1, float y1, float x2, float y2, std::int32_t colour)
{
    record(RecordedCall::LineBetween, { x1, y1, x2, y2 }, colour, { x2, y2 });
}

// Leaves the current point on the ellipse's centre.
void RecordingSurface::drawEllipse(float x, float y, float r, std::int32_t colour, float aspect)
{
    record(RecordedCall::DrawEllipse, { x, y, r, aspect }, colour, { x, y });
}

// Pushes the call before moving m_current, so its from field keeps the point the call started at.
void RecordingSurface::record(RecordedCall::Kind kind, std::vector<float> args, std::int32_t colour,
                              SurfacePoint to)
{
    calls.push_back({ kind, std::move(args), colour, m_current, to });
    m_current = to;
}
