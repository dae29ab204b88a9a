// The toolkit's own font database, as the system gives it.
#include "fontset.h"

namespace vcl {

bool useOnlyFontFiles(const std::vector<std::string> &)
{
    return false;
}

} // namespace vcl
