#include "catalog/partdata/FLDATUTILS_services.h"

namespace FLDATUTILS {

Services& services()
{
    static Services s;
    return s;
}

}   // namespace FLDATUTILS
