// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#pragma once

#include "layoutsurface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// One call on the surface, with its arguments exactly as they were passed.
struct RecordedCall {
    enum Kind { ClearSurface, FillBox, OutlineBox, PlotPixel, LineBy, LineBetween, DrawEllipse };

    Kind kind;
    std::vector<float> args; // in the order of the call, without the colour
    std::int32_t colour;
    SurfacePoint from; // the current point when the call came in
    SurfacePoint to; // the current point it left behind
};

// A surface that draws nothing and keeps every call, so the diagram's values
// can be compared one by one as the single-precision numbers they are.
class RecordingSurface : public LayoutSurface {
public:
    std::vector<RecordedCall> calls;
    // How many calls had been made at each reading of the current point.
    mutable std::vector<std::size_t> currentPointReads;

    void clearSurface() override;
    void fillBox(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void outlineBox(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void plotPixel(float x, float y, std::int32_t colour) override;
    SurfacePoint currentPoint() const override;
    void lineBy(float dx, float dy, std::int32_t colour) override;
    void lineBetween(float x1, float y1, float x2, float y2, std::int32_t colour) override;
    void drawEllipse(float x, float y, float r, std::int32_t colour, float aspect) override;

private:
    void record(RecordedCall::Kind kind, std::vector<float> args, std::int32_t colour,
                SurfacePoint to);

    SurfacePoint m_current { 0.0f, 0.0f };
};
