// No key positions: an access key is the Latin letter the key types, or none.
#include "keyposition.h"
#include "testseams.h"

namespace vcl {

bool keyPositionsKnown()
{
    return false;
}

QChar letterAtKey(quint32)
{
    return {};
}

// It reads no key codes, X's or any other.
void setOffscreenKeyCodesAreX(bool) { }

} // namespace vcl
