// The toolkit's own font database, as the system gives it.
#include "fontset.h"

namespace vcl {

bool useOnlyStandInFonts()
{
    return false;
}

std::vector<std::string> systemFontsFor(std::u32string_view)
{
    return {};
}

} // namespace vcl
