#include "conventions.h"
#include "pictures.h"

// Steps 5 to 8: the second fold over the drawstring across the top, then
// folding in half, the seams and turning out side by side in three columns.
PagePicture stepsFiveToEightPicture()
{
    return PagePicture { 14300, 14300, {} };
}
