// The toolkit's own font database, as the system gives it.
#include "fontset.h"

namespace vcl {

bool useOnlyStandInFonts()
{
    return false;
}

} // namespace vcl
