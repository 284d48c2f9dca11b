#include "conventions.h"
#include "pictures.h"

// Squared bag ends: how to square off the bottom corners, above a grey rule,
// and the flattened bag drawn in perspective below it.
PagePicture squaredEndsPicture()
{
    return PagePicture { 14300, 14300, {} };
}
