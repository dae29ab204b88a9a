// No key positions: an access key is the Latin letter the key types, or none.
#include "keyposition.h"

namespace vcl {

bool keyPositionsKnown()
{
    return false;
}

QChar letterAtKey(quint32)
{
    return {};
}

} // namespace vcl
