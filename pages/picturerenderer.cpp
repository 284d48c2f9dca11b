#include "pagepicture.h"

#include <QPainter>

const PagePicture &PictureFor(PageId page)
{
    static const PagePicture pictures[] = { { 14144, 16300 }, { 14500, 14800 }, { 14300, 14300 },
                                            { 14300, 14300 }, { 14300, 14300 } };
    return pictures[static_cast<int>(page) - 1];
}

void RenderPagePicture(QPainter &, const PagePicture &) { }
