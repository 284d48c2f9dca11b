#pragma once

#include "pageid.h"

class QPainter;

// A page's fixed picture, in picture units of 1/2540 inch.
// (The picture engine fills this in: items in the drawing conventions' vocabulary.)
struct PagePicture
{
    double width;
    double height;
};

const PagePicture &PictureFor(PageId page);

// Draws the picture with its top-left corner at the painter's origin, in
// logical pixels (96 per inch), clipped to the picture's own rectangle.
void RenderPagePicture(QPainter &painter, const PagePicture &picture);
